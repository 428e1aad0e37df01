#pragma once

#include "WhenModal.h"

#include <QFileDialog>
#include <QLineEdit>

// Answers the next file dialog that opens: chooses a file and accepts, as a user who types
// its name, or cancels when no file is given. Keeps what the dialog showed.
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
              // Typed into the name box, which has the focus and so ignores selectFile().
              auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              if (file.isEmpty() || !nameBox) {
                  dialog->reject();
                  return;
              }
              nameBox->setText(file);
              QMetaObject::invokeMethod(dialog, "accept"); // as the dialog's own button does
          })
    {
    }

private:
    WhenModal<QFileDialog> waiting_;
};
