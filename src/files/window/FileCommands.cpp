// The File commands: new, open, save, save as and close, and the current file in the caption.
#include "main/window/FormMain.h"

#include "files/FileErrorText.h"
#include "files/window/SettingsFileDialog.h"
#include "lang/FileStorage.h"
#include "lang/window/MessageBoxFlags.h"
#include "lang/TextSlots.h"

#include <QAction>
#include <QFileInfo>

#include <utility>

namespace velinor {

namespace {

constexpr QLatin1String kCaptionSeparator("  ::  ");

} // namespace

void TForm_Main::showCaption()
{
    const QString caption = Nazwa_Pliku.isEmpty()
                                ? Tytul_programu
                                : Tytul_programu + kCaptionSeparator + QFileInfo(Nazwa_Pliku).fileName();
    setWindowTitle(isWindowModified() ? caption + QLatin1Char('*') : caption);
}

bool TForm_Main::overwriteConfirmed(const QString& path)
{
    // A device, a pipe or a folder is refused before the question: no answer could replace it.
    if (const std::optional<FileFailure> refused = refuseNonRegularFile(path)) {
        MessageBox(fileFailureText(*refused, path, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconError);
        return false;
    }
    const QString question = Teksty.text(TextSlot::kOverwriteFile) + QFileInfo(path).fileName() + QLatin1Char('?');
    return MessageBox(question, QString(), kButtonsYesNo | kIconQuestion) == kAnswerYes;
}

void TForm_Main::Action_Plik_Nowe_ustawieniaExecute()
{
    // Unsaved edits get the save question instead of the plain one.
    const bool confirmed =
        isWindowModified()
            ? unsavedChangesSettled()
            : MessageBox(Teksty.text(TextSlot::kNewSettingsQuestion), QString(), kButtonsYesNo | kIconQuestion)
                  == kAnswerYes;
    if (!confirmed)
        return;
    Nazwa_Pliku.clear();
    shortFileOpened.clear();
    showCaption();
    D1_Wyczysc_Zakladki();
    setUnsavedChanges(false); // the editor's defaults: nothing there to lose
}

void TForm_Main::Action_Plik_Otworz_ustawieniaExecute()
{
    const QString chosen = openDialog()->chooseFile();
    if (!chosen.isEmpty())
        openSettingsFile(chosen);
}

bool TForm_Main::openSettingsFile(const QString& path)
{
    if (!unsavedChangesSettled())
        return false;
    // The file becomes the current one only once it has been accepted: a later save must never
    // offer to overwrite a file that was refused.
    const QString current = std::exchange(Nazwa_Pliku, path);
    if (!Odczyt_danych_podstawowych_z_pliku()) {
        Nazwa_Pliku = current;
        return false;
    }
    setUnsavedChanges(false);
    keepRecentFile(path);
    return true;
}

void TForm_Main::openFileAfterSplash(const QString& path)
{
    fileGivenAtStart = path;
}

void TForm_Main::openFileGivenAtStart()
{
    if (fileGivenAtStart.isEmpty() || Blokada_Wlaczona)
        return;
    openSettingsFile(std::exchange(fileGivenAtStart, QString()));
}

void TForm_Main::Action_Plik_Zapisz_ustawieniaExecute()
{
    saveSettings(OverwriteQuestion::kAsk);
}

void TForm_Main::saveSettings(OverwriteQuestion overwrite)
{
    if (Nazwa_Pliku.isEmpty()) {
        Action_Plik_Zapisz_jako_ustawienia->trigger();
        return;
    }
    if (overwrite == OverwriteQuestion::kAsk && !overwriteConfirmed(Nazwa_Pliku))
        return;
    if (Zapis_danych_podstawowych_do_pliku()) {
        setUnsavedChanges(false);
        keepRecentFile(Nazwa_Pliku);
    }
}

void TForm_Main::Action_Plik_Zapisz_jako_ustawieniaExecute()
{
    const QString chosen = saveDialog()->chooseFile();
    if (chosen.isEmpty() || (QFileInfo::exists(chosen) && !overwriteConfirmed(chosen)))
        return;
    // The file written is the current one only once it has been written: after a failure the
    // caption, a later save and the sheet go on naming the file that holds the settings.
    const QString current = std::exchange(Nazwa_Pliku, chosen);
    if (!Zapis_danych_podstawowych_do_pliku()) {
        Nazwa_Pliku = current;
        return;
    }
    setUnsavedChanges(false); // shows the new name in the caption
    keepRecentFile(chosen);
}

void TForm_Main::Action_Plik_ZamknijExecute()
{
    close();
}

} // namespace velinor
