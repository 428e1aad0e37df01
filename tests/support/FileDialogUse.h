#pragma once

#include "FileDialogAnswer.h"

#include <QAction>
#include <QFileDialog>

// The dialog of a File command, which the window makes at the command's first use: runs the
// command once, cancelling its dialog, and returns the dialog found by its name.
inline QFileDialog* usedFileDialog(QWidget& form, const QString& name)
{
    const QString action = name == QLatin1String("OpenDialog") ? QStringLiteral("Action_Plik_Otworz_ustawienia")
                                                               : QStringLiteral("Action_Plik_Zapisz_jako_ustawienia");
    FileDialogAnswer cancel;
    form.findChild<QAction*>(action)->trigger();
    if (!cancel.seen)
        qWarning("%s showed no file dialog", qPrintable(action));
    return form.findChild<QFileDialog*>(name);
}
