#pragma once

#include "files/RecentFiles.h"
#include "lang/LanguageSetting.h"
#include "lang/window/ProgramTitle.h"
#include "lang/window/StandardTexts.h"
#include "lang/TextTable.h"
#include "link/CableDiagnosis.h"
#include "link/CableLink.h"
#include "main/window/FormSplash.h"
#include "protocol/DeviceCommand.h"
#include "protocol/ModuleWorkflow.h"
#include "settings/BasicDataBlock.h"
#include "settings/CallNumberModel.h"

#include <QMainWindow>
#include <QPointer>

#include <atomic>
#include <functional>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;

namespace velinor {

class CableCheckWindow;
class SeriesWriteWindow;
class DeviceCommand;
class ImageList;
struct CommandProgress;
class SettingsFileDialog;
struct InstallationSheet;
struct FileFailure;
struct SettingsFileContent;
enum class SortDirection;

// The folders the program keeps its INI file in, its own and the user's configuration folder,
// and the one its file dialogs fall back on when the program's folder is read-only.
struct ProgramFolders {
    QString programDir;
    QString userConfigDir;
    QString documentsDir;
};

// The main window: menus, file and device controls, the module editor page and the status
// line. Creating it runs the start-up sequence, including the splash.
class TForm_Main : public QMainWindow {
    Q_OBJECT

public:
    // driverLibrary: the cable driver to bind, a file name or a path.
    TForm_Main(const ProgramFolders& folders, const QString& driverLibrary, QWidget* parent = nullptr);
    ~TForm_Main() override;

    const TextTable& texts() const { return Teksty; }
    QTimer* splashTimer() const { return Timer_Splash; }
    QTimer* usbTimer() const { return Timer_USB; }
    TForm_Splash* splash() const { return Form_Splash; }

    // Sizes and places the window within a screen's available area: at the size of its controls
    // when the area holds it, else resizable within the area, its controls scrolled.
    void fitToScreen(const QRect& available);

    // The window lock of the device commands: file and device controls off, the monitor
    // stopped, and optionally the hourglass.
    void D1_Blokada(bool Wlaczona, bool Klepsydra);
    bool Blokada_Wlaczona = false;

    // The window's modal message box; flags and result as Windows message boxes have them.
    int MessageBox(const QString& messText, const QString& messCaption, int messFlags);

    // Lays the version-check window out for its group box number Nr_Panelu.
    void Ustaw_Formatke_Panelow_Edycji(int Nr_Panelu);

    void Odczytaj_Nr_Jezyka_z_INI();
    void Zapisz_Nr_Jezyka_do_INI();
    void Ustaw_WJ_na_komponentach();

    // The module editor and its transfers to and from the block.
    void Wybor_Urzadzenia();
    void D1_Wyczysc_Zakladki();
    void D1_Dane_Modulow_z_Tablicy_do_StringGridow(int wersja);
    void D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(int Nr_modulu);
    void PageControlChanging(bool& AllowChange);

    // The cable driver and the RTS line.
    void Wczytaj_Sterownik();
    void Pokaz_Blad_FT(const QString& operation, d2xx::FT_STATUS status);
    void Ustaw_RTS();
    void Kasuj_RTS();

    // Tells the user what the identification of a device workflow came to, and shows the
    // module found; false when the workflow did not get past it.
    bool D1_Sprawdz_podpiete_urzadzenie(const WorkflowOutcome& outcome);
    // Describes Typ_Podpietego_Modulu in the status line and shows its panel.
    void D1_Opisz_wersje();

    // The device commands.
    void D1_Odczytaj_Modul(const WorkflowOutcome& outcome);
    void D1_Vantor_Odczytaj_ustawienia();
    void D1_Vantor_Zapisz_ustawienia();
    void Resetuj_Centrale();

    // The settings file named by Nazwa_Pliku. Saving tells whether the file was written,
    // reading whether it was accepted.
    bool Zapis_danych_podstawowych_do_pliku();
    bool Odczyt_danych_podstawowych_z_pliku();

    // Opens a settings file as File > Open does once its dialog has given the path: the file's
    // checks and messages, then the caption, the recent files and the dialogs' folder. Tells
    // whether the file was accepted.
    bool openSettingsFile(const QString& path);
    // A file named on the command line, opened once the splash has gone.
    void openFileAfterSplash(const QString& path);

    // Program-wide state of the cable, the module, the editor and the settings files.
    CableLink link;
    quint8 Kabel_Podlaczony = 0;
    // What the last poll saw, or why there is no driver: the status line, the tool tips, the
    // cable-check window and the "no cable" message all tell it.
    CableDiagnosis cableDiagnosis;
    int Numer_Wersji = 0;
    BasicDataBlock Dane_Podstawowe{};
    CallNumberModel callNumbers;
    int Wybrany_Modul = 0;
    int Typ_Podpietego_Modulu = 0;
    QString Nazwa_Pliku;
    qint32 Kod_Urzadzenia = 0;
    qint32 Wersja_Pliku = 0;

public slots:
    // The Info menu.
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
    // The file dialogs, made at their first use.
    // The settings files' dialogs start in the folder used last, kept across runs.
    QString fileDialogFolder() const;
    SettingsFileDialog* openDialog();
    SettingsFileDialog* saveDialog();
    void captionFileDialogs();
    void connectEditorPage();
    void choosePanel(int panel);
    void numberActivePanel(SortDirection direction);
    // The program's title, the current file's name and the star of unsaved changes.
    void showCaption();
    enum class OverwriteQuestion { kAsk, kAlreadyAnswered };
    // File > Save: the current file written, or the save dialog for settings without one.
    void saveSettings(OverwriteQuestion overwrite);
    bool overwriteConfirmed(const QString& path);
    void showFileError(const FileFailure& failure);
    void showOpenedSettings(const SettingsFileContent& content, bool namesModule);
    InstallationSheet sheetNow() const;
    void FormCreate();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void showRtsOutcome(const RtsOutcome& outcome);
    void createCableCheck(QMenu* Info1);
    void setCableDiagnosis(const CableDiagnosis& diagnosis);
    void showCableDiagnosis();
    void checkCableAgain();
    void tellDriverMissing();
    void describeModule(const QString& statusPrefix);
    void reportNoSupportedModule();
    void showProgressOf(DeviceCommand& command);
    void showCommandProgress(const CommandProgress& progress);
    void runCommandStep(const std::function<void()>& step);
    WorkflowOutcome runWorkflow(const std::function<WorkflowOutcome(ModuleWorkflow& workflow)>& steps);
    void finishWorkflow();
    void showCancelButton(bool shown);
    void reportWrite(const WorkflowOutcome& outcome);
    void reportStopped(const WorkflowOutcome& outcome);
    void warnIfModuleMayAwaitData();
    bool writingOtherPanelConfirmed(int module, int panelOnScreen);
    bool writingShortFileConfirmed();
    void endDeviceCommand();
    void chooseLanguage(int language);
    // Tells the user, once in a run, that the language could not be saved.
    void tellLanguageNotSaved();
    QAction* languageItem(int language) const;
    void openFileGivenAtStart();
    void setShortcuts();
    // Alt keys for the menus and buttons of the captions now on.
    void giveKeys();
    void showToolTips();
    void createRecentFilesMenu();
    void fillRecentFilesMenu();
    void openRecentFile(const QString& path);
    // After a file was opened or saved: first on the recent list, its folder the dialogs' own.
    void keepRecentFile(const QString& path);
    // Unsaved changes: any edit sets them, a save or an open clears them; the caption shows them.
    void watchEdits();
    void setUnsavedChanges(bool unsaved);
    // Before a command drops the edits: true when there are none, when they were saved, or when
    // the user lets them go; false when the user cancels or the save failed.
    bool unsavedChangesSettled();

    template <typename T>
    T* control(const QString& name) const;
    // One of the Info menu's windows, made at their first use.
    template <typename T>
    T* informationWindow(const QString& name);

    const ProgramFolders programFolders;
    const QString driverLibrary;
    TextTable Teksty;
    LanguageSetting languageSetting;
    std::optional<QString> languageNotSaved; // the system's reason, when the last save failed
    bool languageNotSavedTold = false;
    StandardTexts standardTexts;
    bool hourglassShown = false;
    std::atomic<bool> cancelRequested{false}; // set by the cancel button, heard by the workflow's link
    // The last write of this session went unanswered and nothing was read back: the module may
    // still take bytes as data, so the next command warns first.
    bool moduleMayAwaitData = false;
    bool closeAfterCommand = false; // the window was closed while a device command ran
    // The settings file the editor's settings came from, when it was cut short, and its size:
    // a write to a module asks first. Empty once a module's or new settings replace them.
    QString shortFileOpened;
    qsizetype shortFileOpenedSize = 0;
    bool driverMissingTold = false;
    CableCheckWindow* cableCheckWindow = nullptr; // until first opened
    SeriesWriteWindow* seriesWriteWindow = nullptr; // until first opened
    RecentFiles recentFiles;
    QString fileGivenAtStart;
    int pageShown = 0;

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
    SettingsFileDialog* OpenDialog = nullptr; // until first used
    SettingsFileDialog* SaveDialog = nullptr; // until first used
    QTimer* Timer_Splash = nullptr;
    QTimer* Timer_USB = nullptr;
    QPointer<TForm_Splash> Form_Splash;
};

template <typename T>
T* TForm_Main::control(const QString& name) const
{
    T* found = findChild<T*>(name);
    Q_ASSERT_X(found, "TForm_Main::control", qPrintable(name));
    return found;
}

} // namespace velinor
