#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

// Answers the next file dialog that opens: chooses a file and accepts, as a user who types
// its name, or cancels when no file is given. Keeps what the dialog showed.
class FileDialogAnswer {
public:
    QString name;
    QString title;
    QString directory;
    QString nameFilter;
    bool seen = false;

    explicit FileDialogAnswer(QString file = {}) : file_(std::move(file)) { waitForDialog(); }

private:
    void waitForDialog()
    {
        QTimer::singleShot(10, &context_, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++attempts_ < kMaxAttempts)
                    waitForDialog();
                return;
            }
            seen = true;
            name = dialog->objectName();
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            nameFilter = dialog->selectedNameFilter();
            if (file_.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name box, which has the focus and so ignores selectFile().
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nameBox) {
                dialog->reject();
                return;
            }
            nameBox->setText(file_);
            QMetaObject::invokeMethod(dialog, "accept"); // as the dialog's own button does
        });
    }

    static constexpr int kMaxAttempts = 3000; // 30 s, for a loaded machine; the wait ends with the answer object
    QObject context_;
    QString file_;
    int attempts_ = 0;
};
