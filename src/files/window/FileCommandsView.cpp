// The File commands: new, open, save, save as and close, and the current file in the caption.
#include "files/window/FileCommandsView.h"

#include "files/FileErrorText.h"
#include "files/SettingsDocument.h"
#include "files/window/SettingsFileDialog.h"
#include "lang/FileStorage.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "lang/window/ProgramTitle.h"
#include "main/window/MainFrame.h"
#include "settings/window/ModuleEditorView.h"

#include <QAction>
#include <QFileInfo>

#include <utility>

namespace velinor {

namespace {

constexpr QLatin1String kCaptionSeparator("  ::  ");

} // namespace

FileCommandsView::FileCommandsView(MainFrame& frame, SettingsDocument& document, CallNumberModel& callNumbers,
                                   ModuleEditorView& editor, DeviceCommandsView& devices, const ProgramFolders& folders)
    : QObject(frame.frameWindow()),
      frame_(frame),
      document_(document),
      callNumbers_(callNumbers),
      editor_(editor),
      devices_(devices),
      folders_(folders),
      recentFiles_(RecentFiles::storagePath(folders.userConfigDir))
{
}

void FileCommandsView::showCaption()
{
    const QString caption = document_.Nazwa_Pliku.isEmpty()
                                ? Tytul_programu
                                : Tytul_programu + kCaptionSeparator + QFileInfo(document_.Nazwa_Pliku).fileName();
    frame_.frameWindow()->setWindowTitle(unsavedChanges() ? caption + QLatin1Char('*') : caption);
}

bool FileCommandsView::overwriteConfirmed(const QString& path)
{
    const TextTable& Teksty = frame_.texts();
    // A device, a pipe or a folder is refused before the question: no answer could replace it.
    if (const std::optional<FileFailure> refused = refuseNonRegularFile(path)) {
        frame_.MessageBox(fileFailureText(*refused, path, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconError);
        return false;
    }
    const QString question = Teksty.text(TextSlot::kOverwriteFile) + QFileInfo(path).fileName() + QLatin1Char('?');
    return frame_.MessageBox(question, QString(), kButtonsYesNo | kIconQuestion) == kAnswerYes;
}

void FileCommandsView::Action_Plik_Nowe_ustawieniaExecute()
{
    // Unsaved edits get the save question instead of the plain one.
    const QString question = frame_.texts().text(TextSlot::kNewSettingsQuestion);
    const bool confirmed = unsavedChanges()
                               ? unsavedChangesSettled()
                               : frame_.MessageBox(question, QString(), kButtonsYesNo | kIconQuestion) == kAnswerYes;
    if (!confirmed)
        return;
    document_.Nazwa_Pliku.clear();
    document_.shortFileOpened.clear();
    showCaption();
    editor_.D1_Wyczysc_Zakladki();
    setUnsavedChanges(false); // the editor's defaults: nothing there to lose
}

void FileCommandsView::Action_Plik_Otworz_ustawieniaExecute()
{
    const QString chosen = openDialog()->chooseFile();
    if (!chosen.isEmpty())
        openSettingsFile(chosen);
}

bool FileCommandsView::openSettingsFile(const QString& path)
{
    if (!unsavedChangesSettled())
        return false;
    // The file becomes the current one only once it has been accepted: a later save must never
    // offer to overwrite a file that was refused.
    const QString current = std::exchange(document_.Nazwa_Pliku, path);
    if (!Odczyt_danych_podstawowych_z_pliku()) {
        document_.Nazwa_Pliku = current;
        return false;
    }
    setUnsavedChanges(false);
    keepRecentFile(path);
    return true;
}

void FileCommandsView::openFileAfterSplash(const QString& path)
{
    fileGivenAtStart_ = path;
}

void FileCommandsView::openFileGivenAtStart()
{
    if (fileGivenAtStart_.isEmpty() || frame_.locked())
        return;
    openSettingsFile(std::exchange(fileGivenAtStart_, QString()));
}

void FileCommandsView::Action_Plik_Zapisz_ustawieniaExecute()
{
    saveSettings(OverwriteQuestion::kAsk);
}

void FileCommandsView::saveSettings(OverwriteQuestion overwrite)
{
    if (document_.Nazwa_Pliku.isEmpty()) {
        frame_.control<QAction>(QStringLiteral("Action_Plik_Zapisz_jako_ustawienia"))->trigger();
        return;
    }
    if (overwrite == OverwriteQuestion::kAsk && !overwriteConfirmed(document_.Nazwa_Pliku))
        return;
    if (Zapis_danych_podstawowych_do_pliku()) {
        setUnsavedChanges(false);
        keepRecentFile(document_.Nazwa_Pliku);
    }
}

void FileCommandsView::Action_Plik_Zapisz_jako_ustawieniaExecute()
{
    const QString chosen = saveDialog()->chooseFile();
    if (chosen.isEmpty() || (QFileInfo::exists(chosen) && !overwriteConfirmed(chosen)))
        return;
    // The file written is the current one only once it has been written: after a failure the
    // caption, a later save and the sheet go on naming the file that holds the settings.
    const QString current = std::exchange(document_.Nazwa_Pliku, chosen);
    if (!Zapis_danych_podstawowych_do_pliku()) {
        document_.Nazwa_Pliku = current;
        return;
    }
    setUnsavedChanges(false); // shows the new name in the caption
    keepRecentFile(chosen);
}

void FileCommandsView::Action_Plik_ZamknijExecute()
{
    frame_.frameWindow()->close();
}

} // namespace velinor
