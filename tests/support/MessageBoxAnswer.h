/*
 * Hands a WhenModal a step that first copies the box's contents into the public fields and only
 * then answers it, so a test can read them once the call that ran the box has returned.
 */
#pragma once

#include "WhenModal.h"

#include <QAbstractButton>
#include <QMessageBox>

// Answers the next message box that opens, and keeps what it showed.
class MessageBoxAnswer {
public:
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonTexts;
    bool seen = false;

    explicit MessageBoxAnswer(QMessageBox::StandardButton answer)
        : waiting_([this, answer](QMessageBox* box) {
              seen = true;
              title = box->windowTitle();
              text = box->text();
              icon = box->icon();
              for (QAbstractButton* button : box->buttons()) {
                  buttons.append(box->standardButton(button));
                  buttonTexts.append(button->text());
              }
              // button() gives null when the box does not offer the chosen answer, so the result
              // is checked before the click.
              if (QAbstractButton* chosen = box->button(answer))
                  chosen->click();
              else
                  box->close(); // as the window's close box does
          })
    {
    }

private:
    WhenModal<QMessageBox> waiting_;
};
