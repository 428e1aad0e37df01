#pragma once

#include "WhenModal.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

// Answers the next file dialog that opens as a user does: types the file's name into the name
// box and presses the dialog's accept button, or cancels when no file is given (or when the
// button stays greyed, as for a file that is not there). Keeps what the dialog showed.
class FileDialogAnswer {
public:
    QString name;
    QString title;
    QString directory;
    QString nameFilter;
    bool seen = false;

    explicit FileDialogAnswer(const QString& file = {})
        : waiting_([this, file](QFileDialog* dialog) {
              seen = true;
              name = dialog->objectName();
              title = dialog->windowTitle();
              directory = dialog->directory().absolutePath();
              nameFilter = dialog->selectedNameFilter();
              auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              QPushButton* accept = acceptButton(dialog);
              if (file.isEmpty() || !nameBox || !accept) {
                  dialog->reject();
                  return;
              }
              // The name box has the focus while the user types, and what is typed replaces
              // whatever the box held from an earlier use of the dialog.
              dialog->activateWindow();
              if (!QTest::qWaitForWindowActive(dialog))
                  qWarning("the file dialog never became the active window");
              nameBox->setFocus(Qt::MouseFocusReason);
              nameBox->selectAll();
              nameBox->insert(file);
              // While the dialog reads its folder the button may still be grey.
              if (!QTest::qWaitFor([accept] { return accept->isEnabled(); }))
                  qWarning("the file dialog's accept button stayed grey");
              if (!accept->isEnabled()) {
                  dialog->reject();
                  return;
              }
              accept->click();
              closeIfStillOpen(dialog);
          })
    {
    }

private:
    // A dialog that did not take the name (it shows a box of its own, or the name was judged
    // before the folder was read) is closed after a while, so the test fails instead of hanging.
    // The dialog is used again later, so it is this use that must still be open.
    static void closeIfStillOpen(QFileDialog* dialog)
    {
        auto finished = std::make_shared<bool>(false);
        QObject::connect(dialog, &QDialog::finished, dialog, [finished] { *finished = true; }, Qt::SingleShotConnection);
        QTimer::singleShot(kLongestAnswerMs, dialog, [dialog, finished] {
            if (*finished)
                return;
            qWarning("the file dialog did not take the typed name; closed unanswered");
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->reject();
            dialog->reject();
        });
    }

    static constexpr int kLongestAnswerMs = 10000;

    static QPushButton* acceptButton(QFileDialog* dialog)
    {
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        const bool opening = dialog->acceptMode() == QFileDialog::AcceptOpen;
        return buttons ? buttons->button(opening ? QDialogButtonBox::Open : QDialogButtonBox::Save) : nullptr;
    }

    WhenModal<QFileDialog> waiting_;
};
