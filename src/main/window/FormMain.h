#pragma once

#include "files/SettingsDocument.h"
#include "lang/LanguageSetting.h"
#include "lang/TextTable.h"
#include "lang/window/ProgramTitle.h"
#include "lang/window/StandardTexts.h"
#include "link/CableConnection.h"
#include "main/window/FormSplash.h"
#include "main/window/MainFrame.h"
#include "main/window/ProgramFolders.h"
#include "protocol/ConnectedModule.h"
#include "protocol/ModuleWorkflow.h"
#include "settings/CallNumberModel.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;

namespace velinor {

class ConnectionMonitorView;
class DeviceCommandsView;
class FileCommandsView;
class ImageList;
class InformationWindowsView;
class ModuleEditorView;

// The main window, the frame of the program: menus, file and device controls, the module
// editor page and the status line, the lock of the device commands and the message box. What
// its controls do belongs to the views of the subsystems, to which its handlers pass each event.
// Creating it runs the start-up sequence, including the splash.
class TForm_Main : public QMainWindow, public MainFrame {
    Q_OBJECT

public:
    // driverLibrary: the cable driver to bind, a file name or a path.
    TForm_Main(const ProgramFolders& folders, const QString& driverLibrary, QWidget* parent = nullptr);
    ~TForm_Main() override;

    QMainWindow* frameWindow() override { return this; }
    const TextTable& texts() const override { return Teksty; }
    QTimer* splashTimer() const { return Timer_Splash; }
    QTimer* usbTimer() const { return Timer_USB; }
    TForm_Splash* splash() const { return Form_Splash; }

    // Sizes and places the window within a screen's available area: at the size of its controls
    // when the area holds it, else resizable within the area, its controls scrolled.
    void fitToScreen(const QRect& available);

    void D1_Blokada(bool Wlaczona, bool Klepsydra) override;
    bool Blokada_Wlaczona = false;
    bool locked() const override { return Blokada_Wlaczona; }
    void commandEnded() override;

    int MessageBox(const QString& messText, const QString& messCaption, int messFlags) override;

    // The language: read from and kept in the INI file, and put on the controls.
    void Odczytaj_Nr_Jezyka_z_INI();
    void Zapisz_Nr_Jezyka_do_INI();
    void Ustaw_WJ_na_komponentach();

    // What the views do, under the program's own names, passed on to the view that does it.
    void Ustaw_Formatke_Panelow_Edycji(int Nr_Panelu);

    void Wybor_Urzadzenia();
    void D1_Wyczysc_Zakladki();
    void D1_Dane_Modulow_z_Tablicy_do_StringGridow(int wersja);
    void D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(int Nr_modulu);
    void PageControlChanging(bool& AllowChange);

    void Wczytaj_Sterownik();
    void Pokaz_Blad_FT(const QString& operation, d2xx::FT_STATUS status);
    void Ustaw_RTS();
    void Kasuj_RTS();

    bool D1_Sprawdz_podpiete_urzadzenie(const WorkflowOutcome& outcome);
    void D1_Opisz_wersje();
    void D1_Odczytaj_Modul(const WorkflowOutcome& outcome);
    void D1_Vantor_Odczytaj_ustawienia();
    void D1_Vantor_Zapisz_ustawienia();
    void Resetuj_Centrale();

    bool Zapis_danych_podstawowych_do_pliku();
    bool Odczyt_danych_podstawowych_z_pliku();
    bool openSettingsFile(const QString& path);
    // A file named on the command line, opened once the splash has gone.
    void openFileAfterSplash(const QString& path);

    // Program-wide state: the settings and their file, the editor's call numbers, the cable
    // and the module on it. The views work on them; the window owns them.
    SettingsDocument document;
    CallNumberModel callNumbers;
    CableConnection connection;
    ConnectedModule module;

public slots:
    void ManualActionExecute();
    void OUSB1Click();
    void Dodatkowe1Click();
    void About1Click();
    void Sprwersj2Click();
    void CableCheckActionExecute();

    void Timer_SplashTimer();
    void Timer_USBTimer();
    void Jezyk0Click();
    void Jezyk1Click();
    void Jezyk2Click();
    void Jezyk3Click();
    void Jezyk4Click();
    void Jezyk5Click();

    void RadioGroup1Click();
    void GroupBox_dekaDblClick();
    void GroupBox_nonaDblClick();
    void GroupBox_hexaDblClick();
    void GroupBox_duoDblClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();

    void Action_Plik_Nowe_ustawieniaExecute();
    void Action_Plik_Otworz_ustawieniaExecute();
    void Action_Plik_Zapisz_ustawieniaExecute();
    void Action_Plik_Zapisz_jako_ustawieniaExecute();
    void Action_Plik_ZamknijExecute();
    void PrintSheetActionExecute();
    void SheetPdfActionExecute();

    void Button_Odczytaj_Dane_PodstawoweClick();
    void Action_Vantor_zapisz_ustawieniaExecute();
    void Button_Resetuj_CentraleClick();
    void SeriesWriteActionExecute();
    void Button_wlaczRTSClick();
    void Button_wylaczRTSClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenuAndActions(const ImageList& images);
    void createTopRow(QWidget* client);
    void createBottomLine(QWidget* client);
    void createTimers();
    void createViews(const ProgramFolders& folders, const QString& driverLibrary);
    void connectEditorPage();
    void FormCreate();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void chooseLanguage(int language);
    // Tells the user, once in a run, that the language could not be saved.
    void tellLanguageNotSaved();
    QAction* languageItem(int language);
    void setShortcuts();
    // Alt keys for the menus and buttons of the captions now on.
    void giveKeys();
    void showToolTips();

    TextTable Teksty;
    LanguageSetting languageSetting;
    std::optional<QString> languageNotSaved; // the system's reason, when the last save failed
    bool languageNotSavedTold = false;
    StandardTexts standardTexts;
    bool hourglassShown = false;
    bool closeAfterCommand = false; // the window was closed while a device command ran

    // The views, made once the controls are there; each lives as long as the window.
    ModuleEditorView* editor = nullptr;
    ConnectionMonitorView* monitor = nullptr;
    DeviceCommandsView* devices = nullptr;
    FileCommandsView* files = nullptr;
    InformationWindowsView* information = nullptr;

    // Controls that the window's own code works with; the rest are found by name.
    QMenu* Plik = nullptr;
    QMenu* Opcje1 = nullptr;
    QMenu* Jezyk = nullptr;
    QAction* Action_Plik_Nowe_ustawienia = nullptr;
    QAction* Action_Plik_Otworz_ustawienia = nullptr;
    QAction* Action_Plik_Zapisz_ustawienia = nullptr;
    QAction* Action_Plik_Zapisz_jako_ustawienia = nullptr;
    QAction* Action_Plik_Zamknij = nullptr;
    QMenu* RecentFilesMenu = nullptr;
    QAction* Action_Opcje_Admin = nullptr;
    QToolBar* ToolBar = nullptr;
    QGroupBox* GroupBox_Operacje_Na_Plikach = nullptr;
    QGroupBox* GroupBox_Zapisz_Odczyt_Vantor = nullptr;
    QPushButton* Button_Odczytaj_Dane_Podstawowe = nullptr;
    QPushButton* Button_Zapisz_Dane_Podstawowe = nullptr;
    QTabWidget* PageControl = nullptr;
    QTimer* Timer_Splash = nullptr;
    QTimer* Timer_USB = nullptr;
    QPointer<TForm_Splash> Form_Splash;
};

} // namespace velinor
