// The window's handlers: each passes its event to the view of its subsystem.
#include "main/window/FormMain.h"

#include "files/window/FileCommandsView.h"
#include "info/window/InformationWindowsView.h"
#include "link/window/ConnectionMonitorView.h"
#include "protocol/window/DeviceCommandsView.h"
#include "settings/window/ModuleEditorView.h"

namespace velinor {

// One line a handler, so that the list reads as the table it is.
// clang-format off
void TForm_Main::ManualActionExecute() { information->ManualActionExecute(); }
// The view pointers are null until createViews() has run, so no handler here may be called before
// that. The views are made in the order editor, monitor, devices, files, information; while one is
// being constructed, a call through the window to it or to a later one would meet a null pointer.
void TForm_Main::OUSB1Click() { information->OUSB1Click(); }
void TForm_Main::Dodatkowe1Click() { information->Dodatkowe1Click(); }
void TForm_Main::About1Click() { information->About1Click(); }
void TForm_Main::Sprwersj2Click() { information->Sprwersj2Click(); }
void TForm_Main::Ustaw_Formatke_Panelow_Edycji(int Nr_Panelu) { information->Ustaw_Formatke_Panelow_Edycji(Nr_Panelu); }

void TForm_Main::CableCheckActionExecute() { monitor->CableCheckActionExecute(); }
// Timer_SplashTimer also calls this directly, right after starting Timer_USB, so the first run
// does not wait for a whole interval. D1_Blokada stops the timer while a device command holds the
// lock.
void TForm_Main::Timer_USBTimer() { monitor->Timer_USBTimer(); }
// FormCreate calls this as its last step, with the splash still up; the monitor's
// tellDriverMissing() is called only once the splash has gone.
void TForm_Main::Wczytaj_Sterownik() { monitor->Wczytaj_Sterownik(); }
void TForm_Main::Pokaz_Blad_FT(const QString& operation, d2xx::FT_STATUS status)
{
    monitor->Pokaz_Blad_FT(operation, status);
}
void TForm_Main::Ustaw_RTS() { monitor->Ustaw_RTS(); }
void TForm_Main::Kasuj_RTS() { monitor->Kasuj_RTS(); }
void TForm_Main::Button_wlaczRTSClick() { monitor->Button_wlaczRTSClick(); }
void TForm_Main::Button_wylaczRTSClick() { monitor->Button_wylaczRTSClick(); }

void TForm_Main::RadioGroup1Click() { editor->RadioGroup1Click(); }
void TForm_Main::GroupBox_dekaDblClick() { editor->GroupBox_dekaDblClick(); }
void TForm_Main::GroupBox_nonaDblClick() { editor->GroupBox_nonaDblClick(); }
void TForm_Main::GroupBox_hexaDblClick() { editor->GroupBox_hexaDblClick(); }
void TForm_Main::GroupBox_duoDblClick() { editor->GroupBox_duoDblClick(); }
void TForm_Main::SpinButton1UpClick() { editor->SpinButton1UpClick(); }
void TForm_Main::SpinButton1DownClick() { editor->SpinButton1DownClick(); }
// AllowChange goes on by reference, so the editor's answer reaches the caller.
void TForm_Main::PageControlChanging(bool& AllowChange) { editor->PageControlChanging(AllowChange); }
// At start-up this runs after the document has its format version and device code, and before its
// file name is cleared.
void TForm_Main::Wybor_Urzadzenia() { editor->Wybor_Urzadzenia(); }
void TForm_Main::D1_Wyczysc_Zakladki() { editor->D1_Wyczysc_Zakladki(); }
void TForm_Main::D1_Dane_Modulow_z_Tablicy_do_StringGridow(int wersja)
{
    editor->D1_Dane_Modulow_z_Tablicy_do_StringGridow(wersja);
}
void TForm_Main::D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(int Nr_modulu)
{
    editor->D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(Nr_modulu);
}

// None of the file handlers tests the lock here. D1_Blokada disables the File menu, the tool bar
// and the file group box instead, so code that calls these methods directly has to consider
// locked() itself.
void TForm_Main::Action_Plik_Nowe_ustawieniaExecute() { files->Action_Plik_Nowe_ustawieniaExecute(); }
void TForm_Main::Action_Plik_Otworz_ustawieniaExecute() { files->Action_Plik_Otworz_ustawieniaExecute(); }
void TForm_Main::Action_Plik_Zapisz_ustawieniaExecute() { files->Action_Plik_Zapisz_ustawieniaExecute(); }
void TForm_Main::Action_Plik_Zapisz_jako_ustawieniaExecute() { files->Action_Plik_Zapisz_jako_ustawieniaExecute(); }
void TForm_Main::Action_Plik_ZamknijExecute() { files->Action_Plik_ZamknijExecute(); }
void TForm_Main::PrintSheetActionExecute() { files->PrintSheetActionExecute(); }
void TForm_Main::SheetPdfActionExecute() { files->SheetPdfActionExecute(); }
bool TForm_Main::Zapis_danych_podstawowych_do_pliku() { return files->Zapis_danych_podstawowych_do_pliku(); }
bool TForm_Main::Odczyt_danych_podstawowych_z_pliku() { return files->Odczyt_danych_podstawowych_z_pliku(); }
bool TForm_Main::openSettingsFile(const QString& path) { return files->openSettingsFile(path); }
// The file is not opened at once: Timer_SplashTimer asks the view for it after the fade, or, if a
// device command holds the lock then, D1_Blokada does so on unlocking.
void TForm_Main::openFileAfterSplash(const QString& path) { files->openFileAfterSplash(path); }

// The devices view reports back through the window's D1_Blokada and commandEnded. The lock has to
// be off before commandEnded, because closeEvent refuses while Blokada_Wlaczona is set and would
// only put the close off again.
void TForm_Main::Button_Odczytaj_Dane_PodstawoweClick() { devices->Button_Odczytaj_Dane_PodstawoweClick(); }
void TForm_Main::Action_Vantor_zapisz_ustawieniaExecute() { devices->Action_Vantor_zapisz_ustawieniaExecute(); }
void TForm_Main::Button_Resetuj_CentraleClick() { devices->Button_Resetuj_CentraleClick(); }
void TForm_Main::SeriesWriteActionExecute() { devices->SeriesWriteActionExecute(); }
// This method and those below it are ordinary members, not slots, so Qt cannot find them by name,
// as a string-based connect or invokeMethod would need.
bool TForm_Main::D1_Sprawdz_podpiete_urzadzenie(const WorkflowOutcome& outcome)
{
    return devices->D1_Sprawdz_podpiete_urzadzenie(outcome);
}
void TForm_Main::D1_Opisz_wersje() { devices->D1_Opisz_wersje(); }
void TForm_Main::D1_Odczytaj_Modul(const WorkflowOutcome& outcome) { devices->D1_Odczytaj_Modul(outcome); }
void TForm_Main::D1_Vantor_Odczytaj_ustawienia() { devices->D1_Vantor_Odczytaj_ustawienia(); }
void TForm_Main::D1_Vantor_Zapisz_ustawienia() { devices->D1_Vantor_Zapisz_ustawienia(); }
void TForm_Main::Resetuj_Centrale() { devices->Resetuj_Centrale(); }
// clang-format on

} // namespace velinor
