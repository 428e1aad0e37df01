// The File commands: new, open, save, save as and close, and the current file in the caption.
#include "main/FormMain.h"

#include "lang/MessageBoxFlags.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

namespace velinor {

namespace {

constexpr QLatin1String kCaptionSeparator("  ::  ");

// The one file a dialog was accepted with, or nothing when it was cancelled.
QString chosenFile(QFileDialog* dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

} // namespace

void TForm_Main::showFileInCaption()
{
    setWindowTitle(Nazwa_Pliku.isEmpty() ? Tytul_programu
                                         : Tytul_programu + kCaptionSeparator + QFileInfo(Nazwa_Pliku).fileName());
}

void TForm_Main::Action_Plik_Nowe_ustawieniaExecute()
{
    if (MessageBox(Teksty.text(153), QString(), kButtonsYesNo | kIconQuestion) != kAnswerYes)
        return;
    Nazwa_Pliku.clear();
    showFileInCaption();
    D1_Wyczysc_Zakladki();
}

void TForm_Main::Action_Plik_Otworz_ustawieniaExecute()
{
    const QString chosen = chosenFile(OpenDialog);
    if (chosen.isEmpty())
        return;
    Nazwa_Pliku = chosen;
    Odczyt_danych_podstawowych_z_pliku();
}

void TForm_Main::Action_Plik_Zapisz_ustawieniaExecute()
{
    if (Nazwa_Pliku.isEmpty()) {
        Action_Plik_Zapisz_jako_ustawienia->trigger();
        return;
    }
    const QString question = Teksty.text(120) + QFileInfo(Nazwa_Pliku).fileName() + QLatin1Char('?');
    if (MessageBox(question, QString(), kButtonsYesNo | kIconQuestion) == kAnswerYes)
        Zapis_danych_podstawowych_do_pliku();
}

void TForm_Main::Action_Plik_Zapisz_jako_ustawieniaExecute()
{
    const QString chosen = chosenFile(SaveDialog);
    if (chosen.isEmpty())
        return;
    // The name is taken before writing, and kept when the write fails.
    Nazwa_Pliku = chosen;
    if (Zapis_danych_podstawowych_do_pliku())
        showFileInCaption();
}

void TForm_Main::Action_Plik_ZamknijExecute()
{
    close();
}

} // namespace velinor
