#pragma once

#include "files/RecentFiles.h"
#include "main/window/ProgramFolders.h"

#include <QObject>

namespace velinor {

class CallNumberModel;
class DeviceCommandsView;
class MainFrame;
class ModuleEditorView;
class SettingsFileDialog;
struct FileFailure;
struct InstallationSheet;
struct SettingsDocument;
struct SettingsFileContent;

// The File commands: new, open, save, save as, the recent files, a dropped file, the
// installation sheet and close; the current file and its unsaved changes in the caption.
class FileCommandsView : public QObject {
public:
    FileCommandsView(MainFrame& frame, SettingsDocument& document, CallNumberModel& callNumbers,
                     ModuleEditorView& editor, DeviceCommandsView& devices, const ProgramFolders& folders);

    void Action_Plik_Nowe_ustawieniaExecute();
    void Action_Plik_Otworz_ustawieniaExecute();
    void Action_Plik_Zapisz_ustawieniaExecute();
    void Action_Plik_Zapisz_jako_ustawieniaExecute();
    void Action_Plik_ZamknijExecute();
    void PrintSheetActionExecute();
    void SheetPdfActionExecute();

    // The settings file named by Nazwa_Pliku. Saving tells whether the file was written,
    // reading whether it was accepted.
    bool Zapis_danych_podstawowych_do_pliku();
    bool Odczyt_danych_podstawowych_z_pliku();

    // Opens a settings file as File > Open does once its dialog has given the path: the file's
    // checks and messages, then the caption, the recent files and the dialogs' folder. Tells
    // whether the file was accepted.
    bool openSettingsFile(const QString& path);
    // A file named on the command line, opened once the splash has gone and no command runs.
    void openFileAfterSplash(const QString& path);
    void openFileGivenAtStart();

    // The recent files kept from the last run, in the File menu.
    void loadRecentFiles();
    // Any edit sets the unsaved changes, a save or an open clears them; the caption shows them.
    void watchEdits();
    // Before a command drops the edits: true when there are none, when they were saved, or when
    // the user lets them go; false when the user cancels or the save failed.
    bool unsavedChangesSettled();
    // The program's title, the current file's name and the star of unsaved changes.
    void showCaption();
    // Only the dialogs made so far: the others are captioned when they are made.
    void captionFileDialogs();

private:
    enum class OverwriteQuestion { kAsk, kAlreadyAnswered };
    // File > Save: the current file written, or the save dialog for settings without one.
    void saveSettings(OverwriteQuestion overwrite);
    bool overwriteConfirmed(const QString& path);
    void setUnsavedChanges(bool unsaved);
    bool unsavedChanges() const;
    void showFileError(const FileFailure& failure);
    void showOpenedSettings(const SettingsFileContent& content, bool namesModule);
    InstallationSheet sheetNow() const;
    // The settings files' dialogs start in the folder used last, kept across runs.
    QString fileDialogFolder() const;
    SettingsFileDialog* openDialog();
    SettingsFileDialog* saveDialog();
    void fillRecentFilesMenu();
    void openRecentFile(const QString& path);
    // After a file was opened or saved: first on the recent list, its folder the dialogs' own.
    void keepRecentFile(const QString& path);

    MainFrame& frame_;
    SettingsDocument& document_;
    CallNumberModel& callNumbers_;
    ModuleEditorView& editor_;
    DeviceCommandsView& devices_;
    const ProgramFolders folders_;
    RecentFiles recentFiles_;
    QString fileGivenAtStart_;
    SettingsFileDialog* OpenDialog = nullptr; // until first used
    SettingsFileDialog* SaveDialog = nullptr; // until first used
};

} // namespace velinor
