#pragma once

#include "WhenModal.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
              QTest::qWaitFor([accept] { return accept->isEnabled(); }); // while the dialog reads its folder
              if (accept->isEnabled())
                  accept->click();
              else
                  dialog->reject();
          })
    {
    }

private:
    static QPushButton* acceptButton(QFileDialog* dialog)
    {
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        const bool opening = dialog->acceptMode() == QFileDialog::AcceptOpen;
        return buttons ? buttons->button(opening ? QDialogButtonBox::Open : QDialogButtonBox::Save) : nullptr;
    }

    WhenModal<QFileDialog> waiting_;
};
