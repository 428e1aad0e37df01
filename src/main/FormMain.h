#pragma once

#include "lang/LanguageSetting.h"
#include "lang/ProgramTitle.h"
#include "lang/StandardTexts.h"
#include "lang/TextTable.h"
#include "main/FormSplash.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFileDialog;
class QGroupBox;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;

namespace velinor {

class ImageList;

// The folders the program keeps its INI file in: its own, and the user's configuration
// folder for installs whose program folder is read-only.
struct ProgramFolders {
    QString programDir;
    QString userConfigDir;
};

// The main window: menus, file and device controls, the module editor page and the status
// line. Creating it runs the start-up sequence, including the splash.
class TForm_Main : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm_Main(const ProgramFolders& folders, QWidget* parent = nullptr);
    ~TForm_Main() override;

    const TextTable& texts() const { return Teksty; }
    QTimer* splashTimer() const { return Timer_Splash; }
    QTimer* usbTimer() const { return Timer_USB; }
    TForm_Splash* splash() const { return Form_Splash; }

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

public slots:
    // The Info menu.
    void OUSB1Click();
    void Dodatkowe1Click();
    void About1Click();
    void Sprwersj2Click();

    void Timer_SplashTimer();
    void Timer_USBTimer();
    void Jezyk0Click();
    void Jezyk1Click();
    void Jezyk2Click();
    void Jezyk3Click();
    void Jezyk4Click();
    void Jezyk5Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenuAndActions(const ImageList& images);
    void createTopRow(QWidget* client);
    void createBottomLine(QWidget* client);
    void createDialogsAndTimers();
    void FormCreate();
    void FormCloseQuery(bool& CanClose);
    void chooseLanguage(int language);
    QAction* languageItem(int language) const;

    template <typename T>
    T* control(const QString& name) const;

    const ProgramFolders programFolders;
    TextTable Teksty;
    LanguageSetting languageSetting;
    StandardTexts standardTexts;
    bool hourglassShown = false;

    // Controls that the window's own code works with; the rest are found by name.
    QMenu* Plik = nullptr;
    QMenu* Opcje1 = nullptr;
    QMenu* Jezyk = nullptr;
    QAction* Action_Plik_Nowe_ustawienia = nullptr;
    QAction* Action_Plik_Otworz_ustawienia = nullptr;
    QAction* Action_Plik_Zapisz_ustawienia = nullptr;
    QAction* Action_Plik_Zapisz_jako_ustawienia = nullptr;
    QAction* Action_Plik_Zamknij = nullptr;
    QAction* Action_Opcje_Admin = nullptr;
    QToolBar* ToolBar = nullptr;
    QGroupBox* GroupBox_Operacje_Na_Plikach = nullptr;
    QGroupBox* GroupBox_Zapisz_Odczyt_Vantor = nullptr;
    QPushButton* Button_Odczytaj_Dane_Podstawowe = nullptr;
    QPushButton* Button_Zapisz_Dane_Podstawowe = nullptr;
    QTabWidget* PageControl = nullptr;
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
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
