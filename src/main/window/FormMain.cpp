#include "main/window/FormMain.h"

#include "files/SettingsFileCodec.h"
#include "files/window/FileCommandsView.h"
#include "files/window/SettingsFileDrop.h"
#include "info/window/InformationWindowsView.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "link/window/ConnectionMonitorView.h"
#include "main/SplashFade.h"
#include "main/window/FormSplash.h"
#include "protocol/window/DeviceCommandsView.h"
#include "settings/window/ModuleEditorView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace velinor {

TForm_Main::TForm_Main(const ProgramFolders& folders, const QString& driverLibrary, QWidget* parent)
    : QMainWindow(parent), languageSetting(iniFilePath(folders.programDir, folders.userConfigDir))
{
    createControls();
    createViews(folders, driverLibrary);
    FormCreate();
    files->watchEdits();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        fitToScreen(screen->availableGeometry());
}

TForm_Main::~TForm_Main()
{
    delete Form_Splash; // still there when the window goes before the fade
}

void TForm_Main::createViews(const ProgramFolders& folders, const QString& driverLibrary)
{
    editor = new ModuleEditorView(*this, document, callNumbers);
    monitor = new ConnectionMonitorView(*this, connection, driverLibrary);
    devices = new DeviceCommandsView(*this, document, module, connection, *editor, *monitor);
    files = new FileCommandsView(*this, document, callNumbers, *editor, *devices, folders);
    information = new InformationWindowsView(*this);
    editor->watchPage();
    new SettingsFileDrop(this, [this](const QString& path) { files->openSettingsFile(path); });
}

void TForm_Main::FormCreate()
{
    Odczytaj_Nr_Jezyka_z_INI();
    Zapisz_Nr_Jezyka_do_INI();
    Teksty.Wczytaj_WJ_do_tablicy();

    // The splash stays on screen while the rest of the start-up runs.
    Form_Splash = new TForm_Splash(Teksty.Nr_Jezyka);
    Form_Splash->show();
    Form_Splash->repaint();

    Ustaw_WJ_na_komponentach();
    standardTexts.apply(Teksty.Nr_Jezyka);
    setWindowTitle(Tytul_programu);
    document.Wersja_Pliku = kFormatVersion;
    document.Kod_Urzadzenia = kDeviceCode;
    Wybor_Urzadzenia();
    document.Nazwa_Pliku.clear();
    files->loadRecentFiles();
    Wczytaj_Sterownik();
}

void TForm_Main::Timer_SplashTimer()
{
    Timer_Splash->stop();
    if (Form_Splash) {
        for (int opacity : splashFadeOpacities()) {
            Form_Splash->setWindowOpacity(opacity / 255.0);
            Form_Splash->repaint();
            QThread::msleep(1);
        }
        Form_Splash->setWindowOpacity(0.0);
        Form_Splash->close(); // deletes itself
        Form_Splash = nullptr;
    }
    Timer_Splash->stop();
    monitor->tellDriverMissing();
    // A device command begun under the splash keeps the monitor still; its unlock starts it.
    if (Blokada_Wlaczona)
        return;
    Timer_USB->start();
    Timer_USBTimer();
    // A language that start-up could not save is told now, over the window, not under the
    // splash where the box would look like a frozen start.
    tellLanguageNotSaved();
    files->openFileGivenAtStart();
}

void TForm_Main::D1_Blokada(bool Wlaczona, bool Klepsydra)
{
    Blokada_Wlaczona = Wlaczona;
    if (Wlaczona)
        Timer_USB->stop();
    else
        Timer_USB->start();
    GroupBox_Operacje_Na_Plikach->setEnabled(!Wlaczona);
    GroupBox_Zapisz_Odczyt_Vantor->setEnabled(!Wlaczona);
    Button_Odczytaj_Dane_Podstawowe->setEnabled(!Wlaczona);
    Button_Zapisz_Dane_Podstawowe->setEnabled(!Wlaczona);
    ToolBar->setEnabled(!Wlaczona);
    Plik->setEnabled(!Wlaczona);
    // What the splash's end held back while a command begun under it ran: the language that
    // could not be kept, and a file named at start.
    if (!Wlaczona && !Form_Splash) {
        tellLanguageNotSaved();
        files->openFileGivenAtStart();
    }

    if (Klepsydra && !hourglassShown)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!Klepsydra && hourglassShown)
        QApplication::restoreOverrideCursor();
    hourglassShown = Klepsydra;
}

void TForm_Main::commandEnded()
{
    if (std::exchange(closeAfterCommand, false))
        close();
}

void TForm_Main::closeEvent(QCloseEvent* event)
{
    // A device command has the cable and its boxes still to show; the window closes after it.
    if (Blokada_Wlaczona) {
        closeAfterCommand = true;
        control<QLabel>(QStringLiteral("Label_statusbar1"))->setText(ownText(OwnText::kClosesAfterCommand, Teksty.Nr_Jezyka));
        event->ignore();
        return;
    }
    bool CanClose = false;
    FormCloseQuery(CanClose);
    if (!CanClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm_Main::FormCloseQuery(bool& CanClose)
{
    // Unsaved edits get the save question instead of the plain one.
    CanClose = isWindowModified()
                   ? files->unsavedChangesSettled()
                   : MessageBox(Teksty.text(TextSlot::kExitQuestion), QString(), kButtonsYesNo | kIconQuestion)
                         == kAnswerYes;
}

void TForm_Main::FormClose()
{
    if (!connection.link.Tryb_bez_komunikacji())
        connection.link.Zamknij_USB();
}

} // namespace velinor
