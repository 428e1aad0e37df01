// The open and save dialogs of the settings files, made at their first use: making a file
// dialog reads the system's file types and lists its folder, which start-up need not wait for.
#include "files/window/FileCommandsView.h"

#include "files/FileDialogChoices.h"
#include "files/window/SettingsFileDialog.h"
#include "lang/TextSlots.h"
#include "main/window/MainFrame.h"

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

QString FileCommandsView::fileDialogFolder() const
{
    return recentFiles_.startFolder(dialogStartFolder(folders_.programDir, folders_.documentsDir));
}

SettingsFileDialog* FileCommandsView::openDialog()
{
    if (!OpenDialog) {
        OpenDialog = fileDialog("OpenDialog", QFileDialog::AcceptOpen, frame_.frameWindow());
        OpenDialog->setFileMode(QFileDialog::ExistingFile);
        captionFileDialogs();
        OpenDialog->setDirectory(fileDialogFolder());
    }
    return OpenDialog;
}

SettingsFileDialog* FileCommandsView::saveDialog()
{
    if (!SaveDialog) {
        SaveDialog = fileDialog("SaveDialog", QFileDialog::AcceptSave, frame_.frameWindow());
        SaveDialog->setOption(QFileDialog::DontConfirmOverwrite); // the window asks, in the program's language
        captionFileDialogs();
        SaveDialog->setDirectory(fileDialogFolder());
    }
    return SaveDialog;
}

void FileCommandsView::captionFileDialogs()
{
    const TextTable& Teksty = frame_.texts();
    if (OpenDialog) {
        OpenDialog->setWindowTitle(Teksty.text(TextSlot::kOpenDialogTitle));
        OpenDialog->listSettingsFiles(Teksty.text(TextSlot::kSettingsFileFilter));
    }
    if (SaveDialog) {
        SaveDialog->setWindowTitle(Teksty.text(TextSlot::kSaveDialogTitle));
        SaveDialog->listSettingsFiles(Teksty.text(TextSlot::kSettingsFileFilter));
    }
}

} // namespace velinor
