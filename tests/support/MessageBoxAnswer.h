#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the next message box that opens, and keeps what it showed.
class MessageBoxAnswer {
public:
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonTexts;
    bool seen = false;

    explicit MessageBoxAnswer(QMessageBox::StandardButton answer) : answer_(answer) { waitForBox(); }

private:
    void waitForBox()
    {
        QTimer::singleShot(10, &context_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (++attempts_ < kMaxAttempts)
                    waitForBox();
                return;
            }
            seen = true;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons()) {
                buttons.append(box->standardButton(button));
                buttonTexts.append(button->text());
            }
            if (QAbstractButton* chosen = box->button(answer_))
                chosen->click();
            else
                box->close(); // as the window's close box does
        });
    }

    static constexpr int kMaxAttempts = 3000; // 30 s, for a loaded machine; the wait ends with the answer object
    QObject context_; // ends the waiting when the answer goes out of scope
    QMessageBox::StandardButton answer_;
    int attempts_ = 0;
};
