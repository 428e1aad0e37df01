// The open and save dialogs of the settings files, made at their first use: making a file
// dialog reads the system's file types and lists its folder, which start-up need not wait for.
#include "main/window/FormMain.h"

#include "files/FileDialogChoices.h"
#include "files/window/SettingsFileDialog.h"

namespace velinor {

namespace {

SettingsFileDialog* fileDialog(const char* name, QFileDialog::AcceptMode mode, QWidget* owner)
{
    auto* dialog = new SettingsFileDialog(owner);
    dialog->setObjectName(QLatin1String(name));
    dialog->setAcceptMode(mode);
    return dialog;
}

} // namespace

QString TForm_Main::fileDialogFolder() const
{
    return recentFiles.startFolder(dialogStartFolder(programFolders.programDir, programFolders.documentsDir));
}

SettingsFileDialog* TForm_Main::openDialog()
{
    if (!OpenDialog) {
        OpenDialog = fileDialog("OpenDialog", QFileDialog::AcceptOpen, this);
        OpenDialog->setFileMode(QFileDialog::ExistingFile);
        captionFileDialogs();
        OpenDialog->setDirectory(fileDialogFolder());
    }
    return OpenDialog;
}

SettingsFileDialog* TForm_Main::saveDialog()
{
    if (!SaveDialog) {
        SaveDialog = fileDialog("SaveDialog", QFileDialog::AcceptSave, this);
        SaveDialog->setOption(QFileDialog::DontConfirmOverwrite); // the window asks, in the program's language
        captionFileDialogs();
        SaveDialog->setDirectory(fileDialogFolder());
    }
    return SaveDialog;
}

} // namespace velinor
