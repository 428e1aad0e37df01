// Start-up, splash, main window, window lock and close.
#include "FileDialogUse.h"
#include "MainWindowFixture.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxLog.h"
#include "PictureShown.h"

#include "files/SettingsFileCodec.h"
#include "info/window/TextWindowParts.h"
#include "lang/window/MessageBoxFlags.h"
#include "lang/window/ProgramTitle.h"
#include "main/window/FormSplash.h"
#include "main/window/ProgramEntry.h"
#include "main/window/VisualStyle.h"
#include "main/SplashFade.h"
#include "settings/CallNumbers.h"
#include "settings/window/PanelColours.h"

#include <QtTest>
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

using namespace velinor;

namespace {

// Everything the window lock switches off.
QList<QObject*> lockedControls(TForm_Main& form)
{
    // The result keeps the order of the names. Each name has to exist as a widget in the window:
    // findChild gives null for an unknown one, the list keeps that null, and enabled() would then
    // dereference it. The last entry is a menu, which is a widget as well, so one lookup serves
    // all six.
    QList<QObject*> controls;
    for (const char* name : {"GroupBox_Operacje_Na_Plikach", "GroupBox_Zapisz_Odczyt_Vantor",
                             "Button_Odczytaj_Dane_Podstawowe", "Button_Zapisz_Dane_Podstawowe", "ToolBar", "Plik"})
        controls.append(form.findChild<QWidget*>(QLatin1String(name)));
    return controls;
}

// The state asked for is the effective one. Qt reports a widget as disabled when an ancestor
// inside the same window is disabled, so a button within a switched-off group box reads as off
// even if nobody touched the button itself. The argument must be a widget, or the cast gives null.
bool enabled(QObject* control)
{
    return qobject_cast<QWidget*>(control)->isEnabled();
}

// The splash as the user sees it: shown and kept above every other window. Looked up among
// the windows, since it exists before the main window is handed to the test.
bool splashOnTop()
{
    // Both conditions count: a splash that is hidden and a splash that has lost its stay-on-top
    // flag give the same answer, no. A deleted splash is missing from the list and gives no too,
    // so callers that must tell hidden from deleted also look at form.splash().
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form_Splash") && window->isVisible()
            && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    }
    return false;
}

// Whether the process has the printing libraries mapped: libcups or a print-support plugin.
// Linux only; elsewhere nothing tells, and the answer is no.
bool printingLibraryLoaded()
{
#if defined(Q_OS_LINUX)
    // The kernel lists the path of each mapped file here, so a loaded library is found by a piece
    // of its path, such as "/libcups." in a line ending in libcups.so.2. Failing to read the list
    // ends the test program through qFatal, because an empty list would look just like "not
    // loaded".
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    const QByteArray mapped = maps.readAll();
    return mapped.contains("/libcups.") || mapped.contains("/printsupport/");
#else
    return false;
#endif
}

// Leaves the splash showing, unlike startWithoutSplash(). The caller has to declare the folder
// before the window: locals are destroyed in reverse order, so the window goes first and the
// directory is removed only when nothing uses it any longer. filePath() only joins names and does
// not create "user" or "documents".
std::unique_ptr<TForm_Main> startProgram(const QTemporaryDir& folder)
{
    return createProgramWindows({folder.path(), folder.filePath("user"), folder.filePath("documents")}, simulatorLibrary());
}

// The application-wide cursor shape, or -1 when none is set.
int overrideCursorShape()
{
    // Qt returns a null pointer when its stack of override cursors is empty. Zero could not stand
    // for that case, because Qt::ArrowCursor is itself 0, and the message box tests have to tell
    // an arrow from no override at all.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without the ending. Each test builds its own
// window, but the QApplication, its override cursor and the loaded libraries are shared by the
// whole process, so a test must put back what it changes there. The functions under plain
// "private" are helpers and are not run as tests.
class MainTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, and a failure here stops them from running.
    // The style belongs to the application, so windows made later take it without any further
    // call.
    void initTestCase()
    {
        // The look the program starts with, so that captions are measured in its font.
        QVERIFY(applyVisualStyle(*qApp));
    }

    // First of all, while nothing in this process has printed yet: a library once loaded stays.
    void startUpLoadsNoPrintingLibrary()
    {
        QTemporaryDir folder;
        const std::unique_ptr<TForm_Main> form = startProgram(folder);
        QVERIFY(form->isVisible());
        // Outside Linux the helper answers no whatever happened, so there only the search for a
        // QPrintDialog below carries the test.
        QVERIFY(!printingLibraryLoaded());
        QVERIFY(form->findChildren<QPrintDialog*>().isEmpty());
    }

    // The counterpart of the check before it: by showing that printingLibraryLoaded() does turn to
    // yes once a print dialog exists, it gives the earlier no its meaning. It has to stay behind
    // that test, since from here on the library remains mapped in this process.
    void printingLoadsThePrintingLibrary()
    {
#if !defined(Q_OS_LINUX)
        QSKIP("the process's libraries are read from /proc");
#endif
        QTemporaryDir folder;
        const std::unique_ptr<TForm_Main> form = startProgram(folder);
        form->findChild<QAction*>(QStringLiteral("OUSB1"))->trigger();
        auto* O_USB = form->findChild<QDialog*>(QStringLiteral("O_USB"));
        QPrintDialog* dialog = memoPrintDialog(O_USB);
        QCOMPARE(dialog->objectName(), QStringLiteral("PrintDialog1"));
        // A second request has to hand back the same dialog. Comparing the pointers catches a
        // version that makes a fresh dialog for each call, which a check of the object name alone
        // would let through.
        QCOMPARE(memoPrintDialog(O_USB), dialog);
        QVERIFY(printingLibraryLoaded());
    }

    // Covers things that cost time at start-up and can wait. The file dialogs and the network
    // manager are searched for in the whole object tree of the window, so one owned by a nested
    // control would be found as well.
    void startUpMakesNoFileDialogNetworkOrHiddenPicture()
    {
        QTemporaryDir folder;
        const std::unique_ptr<TForm_Main> form = startProgram(folder);
        QVERIFY(form->findChildren<QFileDialog*>().isEmpty());
        QVERIFY(form->findChildren<QNetworkAccessManager*>().isEmpty());
        // The Info menu's windows, with their banners, are made when the menu first opens one.
        QVERIFY(!form->findChild<QDialog*>(QStringLiteral("About")));
        // This command shows O_USB, but About comes into being along with it and stays hidden.
        // That gives the loop below an About window nobody has seen yet, whose three banners must
        // not have their pictures at this point.
        form->findChild<QAction*>(QStringLiteral("OUSB1"))->trigger();
        auto* About = form->findChild<QDialog*>(QStringLiteral("About"));
        QVERIFY(About);
        for (const char* banner : {"Image1", "Image2", "Image3"})
            QVERIFY2(!pictureShown(About->findChild<QWidget*>(QLatin1String(banner))), banner);
    }

    void splashFadesThroughTheOpacitySteps()
    {
        // Thirty-one values lead from fully opaque, 255, to fully transparent, 0, which makes
        // thirty steps of 8.5 on average; the whole numbers therefore fall by 8 or 9 each time, as
        // in 255, 247, 238. The array takes its size from kSplashFadeSteps: a smaller constant
        // stops this from compiling, and a larger one fills the end with zeros and fails the
        // comparison.
        const std::array<int, kSplashFadeSteps> expected = {255, 247, 238, 229, 221, 213, 204, 195, 187, 179, 170,
                                                            161, 153, 145, 136, 127, 119, 111, 102, 93,  85,  77,
                                                            68,  59,  51,  43,  34,  25,  17,  9,   0};
        QCOMPARE(splashFadeOpacities(), expected);
    }

    // The first window the Info menu opens makes all four, in their order; the others stay hidden.
    void informationWindowsAreMadeTogetherAtTheirFirstUse()
    {
        QTemporaryDir folder;
        const std::unique_ptr<TForm_Main> form = startProgram(folder);
        QVERIFY(form->isVisible());
        QVERIFY(form->splash() && form->splash()->isVisible());
        // Only direct children are listed, in the order Qt keeps them, so comparing the result
        // with a list checks the order of creation too. File dialogs are left out because they are
        // children of the main window with a lifetime of their own.
        const auto informationWindows = [&form] {
            QStringList windows;
            for (QDialog* window : form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
                if (!qobject_cast<QFileDialog*>(window))
                    windows.append(window->objectName());
            }
            return windows;
        };
        // Empty although the splash is visible at this moment: the splash is not among the dialogs
        // directly under the main window, so it never disturbs this list.
        QCOMPARE(informationWindows(), QStringList());

        form->findChild<QAction*>(QStringLiteral("OUSB1"))->trigger();
        QCOMPARE(informationWindows(), (QStringList{"Form_Panel_Edycji", "About", "Form_Help", "O_USB"}));
        for (const char* hidden : {"Form_Panel_Edycji", "About", "Form_Help"})
            QVERIFY2(!form->findChild<QDialog*>(QLatin1String(hidden))->isVisible(), hidden);
        QVERIFY(form->findChild<QDialog*>(QStringLiteral("O_USB"))->isVisible());
        // The second use must find the windows already made. If the command built them again, the
        // list would grow beyond four and the lookups by name would become ambiguous.
        form->findChild<QAction*>(QStringLiteral("OUSB1"))->trigger();
        QCOMPARE(informationWindows().size(), 4);
        QCOMPARE(form->findChild<QDialog*>(QStringLiteral("Form_Panel_Edycji"))->windowTitle(), Tytul_programu);
    }

    // In the program's look: the active panel in the menu colour, the others in the inactive one.
    void editorPanelsShowTheirColours()
    {
        MainWindowFixture start;
        TForm_Main& form = start.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Takes one pixel at half the width and four rows above the bottom edge, away from the
        // title at the top and inside the frame line. For a panel 200 wide and 300 high that is
        // the point 100, 296. A control moved over that spot would be sampled in place of the
        // background.
        const auto colourInside = [&form](const char* panel) {
            QWidget* frame = form.findChild<QGroupBox*>(QLatin1String(panel));
            return frame->grab().toImage().pixelColor(frame->width() / 2, frame->height() - 4);
        };
        // A new window starts with the Deka module selected, so its panel is the active one and
        // the other three must show the inactive colour.
        QCOMPARE(colourInside("GroupBox_deka"), clMenu);
        for (const char* inactive : {"GroupBox_nona", "GroupBox_hexa", "GroupBox_duo"})
            QCOMPARE(colourInside(inactive), clGradientInactiveCaption);
    }

    // In the program's look the panels' titles are bold and their rows are not. The call-number
    // boxes come by their weight without a font change, which would make each build its
    // drop-down list of 256 rows before anyone opens it.
    void callNumberBoxesShowInNormalWeightWithoutBuildingTheirLists()
    {
        MainWindowFixture start;
        TForm_Main& form = start.form();
        // The screen size is given here by hand, so that the result does not depend on the small
        // screen of the test platform.
        form.fitToScreen(QRect(0, 0, 1920, 1040));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const char* panel : {"GroupBox_deka", "GroupBox_nona", "GroupBox_duo", "GroupBox_hexa"})
            QVERIFY2(form.findChild<QGroupBox*>(QLatin1String(panel))->font().bold(), panel);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label101"))->font().weight(), QFont::Normal);
        // The pattern demands digits right after "ComboBox" and nothing else, which keeps
        // D1_ComboBox_Wejscie_dodatkowe out. What remains is one box for each button of the four
        // modules: 10 + 9 + 6 + 2 = 27.
        const QList<QComboBox*> boxes = form.findChildren<QComboBox*>(QRegularExpression("^ComboBox\\d+$"));
        QCOMPARE(boxes.size(), 10 + 9 + 6 + 2);
        for (QComboBox* box : boxes) {
            QCOMPARE(box->font().weight(), QFont::Normal);
            // The list is looked for among the box's children on purpose. Asking the box through
            // view() would create the list at that moment, and the check could no longer tell
            // whether it had been there before.
            QVERIFY2(box->findChildren<QAbstractItemView*>().isEmpty(), qPrintable(box->objectName()));
        }
    }

    void splashPictureFollowsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("german");

        QTest::newRow("polish") << int(kPolish) << true << false << false;
        QTest::newRow("english") << int(kEnglish) << false << true << false;
        QTest::newRow("german") << int(kGerman) << false << false << true;
        // Three languages have no picture of their own. For them all three pictures are visible at
        // once, and what the user sees is decided by the stacking order, which the test checks at
        // its end.
        QTest::newRow("russian: all shown, german on top") << int(kRussian) << true << true << true;
        QTest::newRow("czech") << int(kCzech) << true << true << true;
        QTest::newRow("slovak") << int(kSlovak) << true << true << true;
    }

    void splashPictureFollowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, polish);
        QFETCH(bool, english);
        QFETCH(bool, german);

        MainWindowFixture start(iniWithLanguage(language));
        TForm_Splash* splash = start.form().splash();
        QVERIFY(splash && splash->isVisible());
        // The numbers of the pictures do not follow the order of the columns: Image2 is the Polish
        // one, Image1 the English one and Image3 the German one.
        QCOMPARE(splash->Image2->isVisible(), polish);
        QCOMPARE(splash->Image1->isVisible(), english);
        QCOMPARE(splash->Image3->isVisible(), german);
        // Each picture is tested, also those hidden in this language, for having its image once it
        // becomes visible. The check after the loop relies on Qt painting siblings in the order of
        // children(), so that the last child covers the ones before it.
        for (QWidget* picture : {splash->Image1, splash->Image2, splash->Image3})
            QVERIFY(pictureShownOnceVisible(picture));
        // Image3 lies on top of the other two.
        QCOMPARE(splash->children().indexOf(splash->Image3), splash->children().size() - 1);
    }

    void splashTimerFadesOnceAndStartsTheMonitor()
    {
        MainWindowFixture start;
        TForm_Main& form = start.form();
        QCOMPARE(form.usbTimer()->isActive(), false);
        QCOMPARE(form.splashTimer()->interval(), 1000);
        // A QPointer turns null when its object is deleted, so it shows the real end of the splash
        // and not just that the window has forgotten it.
        QPointer<TForm_Splash> splash = form.splash();

        form.splashTimer()->start();
        // Runs the event loop until the splash is deleted, giving up after Qt's default of five
        // seconds. The one-second interval and the whole fade have to fit into that time.
        QTRY_VERIFY(splash.isNull());
        QCOMPARE(form.splash(), nullptr);
        // The timer has to stop itself after its first shot, since otherwise it would run the fade
        // again for a splash that no longer exists. Only after the splash is gone does the USB
        // timer start, polling every 100 ms.
        QCOMPARE(form.splashTimer()->isActive(), false);
        QCOMPARE(form.usbTimer()->isActive(), true);
        QCOMPARE(form.usbTimer()->interval(), 100);
    }

    void mainWindowHasItsFixedClientArea()
    {
        MainWindowFixture start;
        TForm_Main& form = start.form();
        form.fitToScreen(QRect(0, 0, 1920, 1040)); // a screen that holds it; the test platform's is smaller
        QCOMPARE(form.windowTitle(), "Mod Velinor v1.2");
        // Shown whole through the scroll area around it, on a screen that holds it.
        QWidget* client = form.findChild<QWidget*>(QStringLiteral("client"));
        // The client area and the central widget around it have the same size, so nothing is cut
        // off and no scroll bar takes room. Equal minimum and maximum sizes below are what keep
        // the user from resizing the window.
        QCOMPARE(client->size(), QSize(1009, 678));
        QCOMPARE(form.centralWidget()->size(), QSize(1009, 678));
        QCOMPARE(client->palette().color(QPalette::Window), QColor(212, 208, 200));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

        // Despite its name, StatusBar is a small plain widget placed by coordinates. It starts at
        // row 665 and is 12 high, so it ends at 677, within the 678 rows of the client area.
        QWidget* lamp = form.findChild<QWidget*>(QStringLiteral("StatusBar"));
        QCOMPARE(lamp->geometry(), QRect(322, 665, 28, 12));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label_statusbar1"))->text(), "info");
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("Edit_Krotki_opis"))->maxLength(), 50);
        // Every control of the window lies inside the client area.
        for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void bottomLineSitsOnTheLastRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("connection status") << "Label_statusbar1" << QPoint(4, 665);
        // The three controls share row 665 and must not overlap. The lamp is 28 wide, so it runs
        // from 322 to 350 and leaves 10 pixels before the description at 360.
        QTest::newRow("lamp") << "StatusBar" << QPoint(322, 665);
        QTest::newRow("module description") << "Label2_statusbar1" << QPoint(360, 665);
    }

    void bottomLineSitsOnTheLastRow()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);

        MainWindowFixture start;
        QWidget* client = start.form().centralWidget();
        QWidget* control = client->findChild<QWidget*>(name);
        QCOMPARE(control->geometry().topLeft(), topLeft);
        QVERIFY(client->rect().contains(control->geometry()));
    }

    // The box of a missing driver waits for the splash to go, then stands centred over the shown
    // main window with the warning icon: not alone in a corner before the window is there.
    void driverBoxAtStartStandsOverTheWindow()
    {
        // The log is created before the window, so that it would also catch a box opened while the
        // window is still being built. The path of the driver names a file that does not exist,
        // which is what brings up the box.
        MessageBoxLog boxes;
        MainWindowFixture start({}, QStringLiteral("/nonexistent/libftd2xx.so"));
        TForm_Main& form = start.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(boxes.texts(), QStringList());
        QPoint boxCentre;
        bool splashGone = false;
        // The callback runs while the box is open, the only time its position can be read. The
        // results go into locals that outlive the box, and splashGone starts as false so that a
        // callback that never ran cannot pass as success.
        boxes.whileOpen([&] {
            boxCentre = QApplication::activeModalWidget()->frameGeometry().center();
            splashGone = !splashOnTop();
        });
        // Taken before the timer's slot runs, because form.splash() may no longer give the splash
        // afterwards, and the last line still has to watch it being deleted.
        QPointer<TForm_Splash> splash = form.splash();
        // The slot is called directly, which saves waiting for the timer's interval.
        form.Timer_SplashTimer();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.texts().first().startsWith(QStringLiteral("Install the USB driver!")));
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(splashGone);
        // Allows for rounding when a box of odd size is centred. The distance is the sum of both
        // offsets: 2 across and 2 down give 4 and pass, 3 and 2 give 5 and fail.
        QVERIFY2((boxCentre - form.frameGeometry().center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box centred at %1,%2, window at %3,%4")
                                .arg(boxCentre.x()).arg(boxCentre.y())
                                .arg(form.frameGeometry().center().x()).arg(form.frameGeometry().center().y())));
        QTRY_VERIFY(splash.isNull());
    }

    void boxStepsOutFromUnderTheSplash_data()
    {
        QTest::addColumn<bool>("fadeWhileOpen");
        QTest::addColumn<bool>("splashAfter");
        // In the first row the splash is only out of the way for as long as the box is open and
        // must come back. In the second it fades away in the meantime, so the code that closes the
        // box must not try to bring back a splash that has been deleted.
        QTest::newRow("splash back after the box") << false << true;
        QTest::newRow("fade while the box waits: splash gone") << true << false;
    }

    void boxStepsOutFromUnderTheSplash()
    {
        QFETCH(bool, fadeWhileOpen);
        QFETCH(bool, splashAfter);

        MainWindowFixture start;
        TForm_Main& form = start.form();
        MessageBoxLog boxes;
        // Starts with the value that fails the test. If the box never opened or the callback did
        // not run, it stays true and the check after the box reports it.
        bool splashOnTopDuringBox = true;
        boxes.whileOpen([&] {
            splashOnTopDuringBox = splashOnTop();
            if (fadeWhileOpen)
                form.Timer_SplashTimer(); // the splash timer fires in the box's own loop
        });
        form.MessageBox(QStringLiteral("Text"), QString(), kButtonsOk | kIconWarning);
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(!splashOnTopDuringBox);
        QCOMPARE(splashOnTop(), splashAfter);
        // splashOnTop() alone would also say no for a splash that was merely left hidden. Asking
        // the window as well shows that the splash is really gone after a fade, and still owned
        // when no fade took place.
        QCOMPARE(form.splash() != nullptr, splashAfter);
    }

    void fadeDuringLockLeavesMonitorStoppedUntilUnlock()
    {
        MainWindowFixture start;
        TForm_Main& form = start.form();
        form.D1_Blokada(true, true);
        // Emptied after locking, so that the list read below holds only the calls made by the
        // splash timer's slot.
        kesto_sim_clear_trace();

        form.Timer_SplashTimer();
        QCOMPARE(form.splash(), nullptr);
        QCOMPARE(form.usbTimer()->isActive(), false);
        QCOMPARE(simulatorCalls(), QStringList()); // no poll under a device command's feet

        // The start of the monitor that the fade had to hold back is made up for here. Without it
        // the window would stay without polling after a fade that fell into a device command.
        form.D1_Blokada(false, false);
        QCOMPARE(form.usbTimer()->isActive(), true);
        QCOMPARE(form.usbTimer()->interval(), 100);
    }

    void boxShowsArrowOverHourglass_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("duringBox");
        QTest::addColumn<int>("afterBox");
        QTest::newRow("locked: arrow over the box, hourglass after") << true << int(Qt::ArrowCursor)
                                                                     << int(Qt::WaitCursor);
        // The value -1 is what overrideCursorShape() gives when no override cursor is set. Without
        // a lock there is no hourglass to cover, so the box must leave the cursor alone before,
        // during and after.
        QTest::newRow("unlocked: no cursor of the box's own") << false << -1 << -1;
    }

    void boxShowsArrowOverHourglass()
    {
        QFETCH(bool, locked);
        QFETCH(int, duringBox);
        QFETCH(int, afterBox);

        MainWindowFixture start;
        TForm_Main& form = start.form();
        if (locked)
            form.D1_Blokada(true, true);
        MessageBoxLog boxes;
        QList<int> shapesDuringBoxes;
        // Two boxes in a row show that the cursor stack is kept in balance. If the first box left
        // its arrow behind, the shape after it would be wrong; if it removed one cursor too many,
        // the hourglass would be missing.
        for (int box = 0; box < 2; ++box) {
            boxes.whileOpen([&shapesDuringBoxes] { shapesDuringBoxes.append(overrideCursorShape()); });
            form.MessageBox(QStringLiteral("Text"), QString(), kButtonsOk | kIconError);
            QCOMPARE(overrideCursorShape(), afterBox);
        }
        QCOMPARE(shapesDuringBoxes, (QList<int>{duringBox, duringBox}));

        // Called in the row without a lock too, where unlocking something that is not locked must
        // also leave no cursor behind. It further keeps the shared application cursor from
        // reaching the next test.
        form.D1_Blokada(false, false);
        QCOMPARE(QApplication::overrideCursor(), nullptr); // nothing left on the cursor stack
    }

    // The tests of the tips and of the sorting hint call this function for their own rows, so a
    // language added here is tested in all three places.
    void captionsFitTheirControls_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("polish") << int(kPolish);
        QTest::newRow("english") << int(kEnglish);
        QTest::newRow("german") << int(kGerman);
        QTest::newRow("russian") << int(kRussian);
        QTest::newRow("czech") << int(kCzech);
        QTest::newRow("slovak") << int(kSlovak);
    }

    void captionsFitTheirControls()
    {
        QFETCH(int, language);

        MainWindowFixture start(iniWithLanguage(language));
        TForm_Main& form = start.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // isVisibleTo() asks whether the button would show along with the form, which passes over
        // controls hidden on purpose. Buttons with an icon and no text have no caption to cut off.
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&form) && !button->text().isEmpty())
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        }
        // The size hint is the width the text wants on one line, so a label fits if it is at least
        // that wide. Labels that wrap have no such single width; the long sorting hint is measured
        // by sortingHintIsShownWhole().
        for (QLabel* label : form.findChildren<QLabel*>()) {
            if (label->isVisibleTo(&form) && !label->wordWrap())
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        }
    }

    void everyNamedControlExists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");

        // The second entry is tested with inherits(), so a control may be of a class derived from
        // the one named here. The names are object names that the program and these tests look
        // controls up by, and changing one means changing it here too.
        const QList<std::pair<const char*, const char*>> controls = {
            {"MainMenu", "QMenuBar"},
            {"Plik", "QMenu"},
            {"Opcje1", "QMenu"},
            {"Jezyk", "QMenu"},
            {"Info1", "QMenu"},
            {"Reset_centrali", "QAction"},
            {"SeriesWriteAction", "QAction"},
            {"OUSB1", "QAction"},
            {"Dodatkowe1", "QAction"},
            {"About1", "QAction"},
            {"Sprwersj2", "QAction"},
            {"ActionList", "QObject"},
            {"ImageList", "QObject"},
            {"Action_Plik_Nowe_ustawienia", "QAction"},
            {"Action_Plik_Otworz_ustawienia", "QAction"},
            {"Action_Plik_Zapisz_ustawienia", "QAction"},
            {"Action_Plik_Zapisz_jako_ustawienia", "QAction"},
            {"Action_Plik_Zamknij", "QAction"},
            {"Action_Opcje_Admin", "QAction"},
            {"Action_Vantor_zapisz_ustawienia", "QAction"},
            {"ToolBar", "QToolBar"},
            {"ToolButton1", "QToolButton"},
            {"ToolButton2", "QToolButton"},
            {"ToolButton3", "QToolButton"},
            {"GroupBox_Operacje_Na_Plikach", "QGroupBox"},
            {"Button_Nowe_Ustawienia", "QPushButton"},
            {"Button_Otworz_Ustawienia", "QPushButton"},
            {"Button_Zapisz_Ustawienia", "QPushButton"},
            {"Button_Zapisz_Jako_Ustawienia", "QPushButton"},
            {"Label_krotki_opis", "QLabel"},
            {"Edit_Krotki_opis", "QLineEdit"},
            {"Button_wlaczRTS", "QPushButton"},
            {"Button_wylaczRTS", "QPushButton"},
            {"GroupBox1", "QGroupBox"},
            {"Label_numery_od", "QLabel"},
            {"D1_ComboBox_Wejscie_dodatkowe", "QComboBox"},
            {"SpinButton1", "QWidget"},
            {"SpinButton1Up", "QToolButton"},
            {"SpinButton1Down", "QToolButton"},
            {"Label_w_zaznaczonym", "QLabel"},
            {"GroupBox_Zapisz_Odczyt_Vantor", "QGroupBox"},
            {"Button_Odczytaj_Dane_Podstawowe", "QPushButton"},
            {"Button_Zapisz_Dane_Podstawowe", "QPushButton"},
            {"PageControl", "QTabWidget"},
            {"TabSheet_Nona", "QWidget"},
            {"GroupBox_wybor_modulu", "QGroupBox"},
            {"RadioButtonDeka", "QRadioButton"},
            {"RadioButtonNona", "QRadioButton"},
            {"RadioButtonDuo", "QRadioButton"},
            {"RadioButtonHexa", "QRadioButton"},
            {"GroupBox_deka", "QGroupBox"},
            {"GroupBox_nona", "QGroupBox"},
            {"GroupBox_hexa", "QGroupBox"},
            {"GroupBox_duo", "QGroupBox"},
            {"Label_statusbar1", "QLabel"},
            {"StatusBar", "QWidget"},
            {"Label2_statusbar1", "QLabel"},
            {"OpenDialog", "QFileDialog"},
            {"SaveDialog", "QFileDialog"},
            {"Timer_Splash", "QTimer"},
            {"Timer_USB", "QTimer"},
        };
        for (const auto& [name, kind] : controls)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind);
        for (int language = 0; language < kLanguageCount; ++language)
            QTest::addRow("Jezyk%d", language) << QStringLiteral("Jezyk%1").arg(language) << "QAction";
        // The panels' boxes and labels, named by module and button.
        const auto panel = [](int module, int buttons, int labelPrefix) {
            // Module and button are joined without a separator: module 9, button 3 gives
            // ComboBox93 and Label93, and module 10, button 10 gives ComboBox1010.
            for (int button = 1; button <= buttons; ++button) {
                QTest::addRow("ComboBox%d%d", module, button)
                    << QStringLiteral("ComboBox%1%2").arg(module).arg(button) << "QComboBox";
                QTest::addRow("Label%d%d", labelPrefix, button)
                    << QStringLiteral("Label%1%2").arg(labelPrefix).arg(button) << "QLabel";
            }
        };
        panel(10, 10, 10);
        panel(9, 9, 9);
        panel(6, 6, 6);
        // Only here does the label prefix differ from the module number: the boxes are ComboBox21
        // and ComboBox22, but their labels are Label121 and Label122. They follow directly on the
        // labels 111 to 120 added below.
        panel(2, 2, 12);
        for (int terminal = 111; terminal <= 120; ++terminal)
            QTest::addRow("Label%d", terminal) << QStringLiteral("Label%1").arg(terminal) << "QLabel";
    }

    void everyNamedControlExists()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);

        MainWindowFixture start;
        // The file dialogs do not exist after start-up, so each has to be used once before it can
        // be found. The other controls must be there without any such step.
        if (name == "OpenDialog" || name == "SaveDialog")
            usedFileDialog(start.form(), name);
        // Searching for all matches instead of the first also catches a name given twice, where
        // findChild would quietly return one of the two.
        const QList<QObject*> found = start.form().findChildren<QObject*>(name);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first()->inherits(qPrintable(kind)), found.first()->metaObject()->className());
    }

    void callNumberBoxesOfferOffAndOneTo255()
    {
        MainWindowFixture start;
        const QList<QComboBox*> boxes = start.form().findChildren<QComboBox*>(QRegularExpression("^ComboBox\\d+$"));
        QCOMPARE(boxes.size(), 10 + 9 + 6 + 2);
        const QStringList items = callNumberItems();
        QCOMPARE(items.size(), 256);
        QCOMPARE(items.first(), "Wył.");
        QCOMPARE(items.last(), "255");
        // The first entry means off, which puts each number at the index equal to itself: index 7
        // reads "7" and index 255 reads "255". Code may therefore use the index as the call number
        // without converting it.
        for (QComboBox* box : boxes) {
            QCOMPARE(box->count(), 256);
            QCOMPARE(box->itemText(0), "Wył.");
            QCOMPARE(box->itemText(7), "7");
            QCOMPARE(box->isEditable(), false);
        }
        // This box offers no "off", so its entries are shifted by one against the others: index 0
        // is number 1 and index 254 is number 255. The starting number is the index plus one.
        auto* start_number = start.form().findChild<QComboBox*>(QStringLiteral("D1_ComboBox_Wejscie_dodatkowe"));
        QCOMPARE(start_number->count(), 255);
        QCOMPARE(start_number->itemText(0), "1");
        QCOMPARE(start_number->itemText(254), "255");
        QCOMPARE(start_number->currentIndex(), 0);
        QCOMPARE(start_number->maxVisibleItems(), 10);
        QVERIFY(start.form().findChild<QRadioButton*>(QStringLiteral("RadioButtonDeka"))->isChecked());
    }

    void menusInTheirOrderWithHiddenItems()
    {
        MainWindowFixture start;
        TForm_Main& form = start.form();
        QStringList menus;
        QStringList visibleMenus;
        for (QAction* item : form.menuBar()->actions()) {
            menus.append(item->menu()->objectName());
            if (item->isVisible())
                visibleMenus.append(item->menu()->objectName());
        }
        QCOMPARE(menus, (QStringList{"Plik", "Opcje1", "Jezyk", "Info1"}));
        QCOMPARE(visibleMenus, (QStringList{"Plik", "Opcje1", "Jezyk", "Info1"}));

        // Separators are skipped. An entry that opens a submenu is listed by the name of that
        // submenu, not of its action, which is how RecentFilesMenu gets into the expected list.
        const auto itemsOf = [&form](const char* menu, bool visibleOnly) {
            QStringList names;
            for (QAction* item : form.findChild<QMenu*>(QLatin1String(menu))->actions()) {
                if (!item->isSeparator() && (!visibleOnly || item->isVisible()))
                    names.append(item->menu() ? item->menu()->objectName() : item->objectName());
            }
            return names;
        };
        QCOMPARE(itemsOf("Plik", false),
                 (QStringList{"Action_Plik_Nowe_ustawienia", "Action_Plik_Otworz_ustawienia",
                              "Action_Plik_Zapisz_ustawienia", "Action_Plik_Zapisz_jako_ustawienia",
                              "RecentFilesMenu", "PrintSheetAction", "SheetPdfAction", "Action_Plik_Zamknij"}));
        QCOMPARE(itemsOf("Opcje1", false), (QStringList{"SeriesWriteAction", "Reset_centrali"}));
        // Reset_centrali exists but is hidden: it shows up in the full list above and not in this
        // one.
        QCOMPARE(itemsOf("Opcje1", true), QStringList{"SeriesWriteAction"});
        // The order in the menu is not the order of the language numbers, so the number must be
        // taken from the action's name and never from its position.
        QCOMPARE(itemsOf("Jezyk", false), (QStringList{"Jezyk1", "Jezyk4", "Jezyk2", "Jezyk0", "Jezyk3", "Jezyk5"}));
        QCOMPARE(itemsOf("Jezyk", true), (QStringList{"Jezyk1", "Jezyk4", "Jezyk2", "Jezyk0", "Jezyk3", "Jezyk5"}));
        QCOMPARE(itemsOf("Info1", true), (QStringList{"ManualAction", "OUSB1", "CableCheckAction", "About1", "Sprwersj2"}));
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button_wlaczRTS"))->isVisible(), false);
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button_wlaczRTS"))->text(), "Włącz RTS");
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button_wylaczRTS"))->isVisible(), false);
    }

    void lockDisablesFileAndDeviceControlsAndUnlockRestoresThem()
    {
        MainWindowFixture start;
        TForm_Main& form = start.form();
        form.show();
        // Stopped by hand first, so that a timer running after the unlock can only have been
        // started by the unlock itself.
        form.usbTimer()->stop();
        // Whatever state they had before, unlocking leaves them enabled.
        for (QObject* control : lockedControls(form))
            qobject_cast<QWidget*>(control)->setEnabled(false);

        form.D1_Blokada(true, true);
        QCOMPARE(form.Blokada_Wlaczona, true);
        QCOMPARE(form.usbTimer()->isActive(), false);
        for (QObject* control : lockedControls(form))
            QVERIFY2(!enabled(control), qPrintable(control->objectName()));
        // Checked before use, because the next line would follow a null pointer if the lock had
        // set no cursor.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The editor, the description and the other menus stay usable.
        for (const char* name : {"TabSheet_Nona", "GroupBox1", "Edit_Krotki_opis", "Jezyk", "Info1"})
            QVERIFY2(form.findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);

        form.D1_Blokada(false, false);
        QCOMPARE(form.Blokada_Wlaczona, false);
        QCOMPARE(form.usbTimer()->isActive(), true);
        for (QObject* control : lockedControls(form))
            QVERIFY2(enabled(control), qPrintable(control->objectName()));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The command itself has to work again, and not just the menu and tool bar that show it:
        // its shortcut key depends on the action being enabled.
        QVERIFY(form.findChild<QAction*>(QStringLiteral("Action_Plik_Nowe_ustawienia"))->isEnabled());
    }

    void closeAsksFirst_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("throughMenu");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QStringList>("buttons");

        // The rows vary the way of closing and the language together, since both ways must end in
        // the same question. The answer travels as an int and is cast back to a button in the
        // test. The ampersands mark the access keys and are part of the button texts.
        QTest::newRow("close box, no") << int(kEnglish) << false << int(QMessageBox::No)
                                       << "Are you sure want to exit ?" << true << QStringList{"&Yes", "&No"};
        QTest::newRow("close box, yes") << int(kEnglish) << false << int(QMessageBox::Yes)
                                        << "Are you sure want to exit ?" << false << QStringList{"&Yes", "&No"};
        QTest::newRow("file menu close, no") << int(kPolish) << true << int(QMessageBox::No)
                                             << "Czy na pewno chcesz zakończyć pracę programu ?" << true
                                             << QStringList{"&Tak", "&Nie"};
        QTest::newRow("file menu close, yes") << int(kGerman) << true << int(QMessageBox::Yes)
                                              << "Möchten Sie wirklich die Software beenden?" << false
                                              << QStringList{"&Ja", "&Nein"};
        QTest::newRow("czech, no") << int(kCzech) << true << int(QMessageBox::No) << "Opravdu chcete ukončit program?"
                                   << true << QStringList{"&Ano", "&Ne"};
        QTest::newRow("slovak, no") << int(kSlovak) << false << int(QMessageBox::No) << "Naozaj chcete ukončiť ?"
                                    << true << QStringList{"&Áno", "&Nie"};
        QTest::newRow("russian, no") << int(kRussian) << true << int(QMessageBox::No)
                                     << "Вы действительно хотите закрыть программу?" << true << QStringList{"&Да", "&Нет"};
    }

    void closeAsksFirst()
    {
        QFETCH(int, language);
        QFETCH(bool, throughMenu);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(bool, stillOpen);
        QFETCH(QStringList, buttons);

        MainWindowFixture start(iniWithLanguage(language));
        TForm_Main& form = start.form();
        form.show();
        // Settings just opened from a file: nothing unsaved, so the plain question is asked.
        const QString opened = QDir(start.folder()).filePath(QStringLiteral("klatka B.kesto"));
        QFile file(opened);
        QVERIFY(file.open(QIODevice::WriteOnly));
        BasicDataBlock block{};
        block[kActivePanelByte] = 10; // a file names its module kind: a Deka-S
        file.write(encodeSettingsFile({}, {QStringLiteral("klatka B"), block}));
        // Closing writes out what the QFile still holds in its buffer. Without it the program
        // could open an empty or incomplete file on the next line.
        file.close();
        QVERIFY(form.openSettingsFile(opened));
        auto* description = form.findChild<QLineEdit*>(QStringLiteral("Edit_Krotki_opis"));

        // Has to exist before the window is closed, since closing waits in a modal box and does
        // not return until that box has its answer.
        MessageBoxAnswer reply(static_cast<QMessageBox::StandardButton>(answer));
        if (throughMenu)
            form.findChild<QAction*>(QStringLiteral("Action_Plik_Zamknij"))->trigger();
        else
            form.close();

        QVERIFY(reply.seen);
        QCOMPARE(reply.text, question);
        QCOMPARE(reply.title, "Mod Velinor v1.2");
        QCOMPARE(reply.icon, QMessageBox::Question);
        QCOMPARE(reply.buttonTexts, buttons); // Qt's own texts follow the program's language
        // Answering yes only hides the window; the object lives on in the fixture, so its controls
        // can still be read below. With either answer the description from the file must remain.
        QCOMPARE(form.isVisible(), stillOpen);
        QCOMPARE(description->text(), "klatka B");
    }

    void commandsHaveTheirKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("new settings: Ctrl+N") << "Action_Plik_Nowe_ustawienia" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("open settings: Ctrl+O") << "Action_Plik_Otworz_ustawienia" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("save settings: Ctrl+S") << "Action_Plik_Zapisz_ustawienia" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("save settings as: Ctrl+Shift+S")
            << "Action_Plik_Zapisz_jako_ustawienia" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("close: Ctrl+Q") << "Action_Plik_Zamknij" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("manual: F1") << "ManualAction" << QKeySequence(Qt::Key_F1);
        QTest::newRow("keypad reference: Shift+F1") << "Action_Pomoc" << QKeySequence(Qt::SHIFT | Qt::Key_F1);
    }

    void commandsHaveTheirKeys()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QTemporaryDir folder;
        const std::unique_ptr<TForm_Main> started = startWithoutSplash(folder);
        TForm_Main& form = *started;
        QAction* command = form.findChild<QAction*>(action);
        // One press must trigger the command exactly once. Two commands sharing a key would make
        // it ambiguous, in which case Qt triggers neither and the count stays at 0.
        QSignalSpy triggered(command, &QAction::triggered);
        const QString opened = pressWithWindowActive(form, keys);
        QCOMPARE(triggered.count(), 1);
        // The keypad reference opens as a modal window, so its name comes back from the helper.
        // The manual does not come back that way and is looked for among the window's children,
        // where it must still be visible.
        if (action == QLatin1String("Action_Pomoc"))
            QCOMPARE(opened, "Form_Help");
        if (action == QLatin1String("ManualAction"))
            QVERIFY(form.findChild<QWidget*>(QStringLiteral("ManualWindow"))->isVisible());
    }

    void fileKeysDoNothingDuringADeviceCommand_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    }

    void fileKeysDoNothingDuringADeviceCommand()
    {
        QFETCH(QKeySequence, keys);
        QTemporaryDir folder;
        const std::unique_ptr<TForm_Main> started = startWithoutSplash(folder);
        TForm_Main& form = *started;
        form.D1_Blokada(true, false);
        const QString opened = pressWithWindowActive(form, keys);
        // Unlocked before the comparison, because a failing QCOMPARE leaves the function at once
        // and would skip it. The result must be empty: a window that never became active yields a
        // text instead and so fails the test too.
        form.D1_Blokada(false, false);
        QCOMPARE(opened, QString());
    }

    void tipsSayWhatTheControlsDo_data()
    {
        captionsFitTheirControls_data();
    }

    void tipsSayWhatTheControlsDo()
    {
        QFETCH(int, language);
        MainWindowFixture start(iniWithLanguage(language));
        TForm_Main& form = start.form();
        const auto tip = [&form](const char* name) { return form.findChild<QWidget*>(QLatin1String(name))->toolTip(); };
        for (const char* name : {"Button_Zapisz_Ustawienia", "Button_Zapisz_Dane_Podstawowe", "SpinButton1Up",
                                 "SpinButton1Down", "Edit_Krotki_opis", "StatusBar"})
            QVERIFY2(!tip(name).isEmpty(), name);
        // The two "Save settings" buttons and the two arrows are told apart.
        QCOMPARE_NE(tip("Button_Zapisz_Ustawienia"), tip("Button_Zapisz_Dane_Podstawowe"));
        QCOMPARE_NE(tip("SpinButton1Up"), tip("SpinButton1Down"));
        QCOMPARE(tip("ToolButton3"), tip("Button_Zapisz_Ustawienia"));
        // The tip names the limit of the field, the same 50 characters that the field accepts as
        // its maximum length. The two have to change together.
        QVERIFY(tip("Edit_Krotki_opis").contains(QStringLiteral("50")));
        // In the language chosen, as the captions.
        MainWindowFixture english(iniWithLanguage(kEnglish));
        // Compares with a second window running in English. The English row is left out, as there
        // both tips are the same.
        if (language != kEnglish)
            QCOMPARE_NE(tip("StatusBar"), english.form().findChild<QWidget*>(QStringLiteral("StatusBar"))->toolTip());
    }

    void sortingHintIsShownWhole_data()
    {
        captionsFitTheirControls_data();
    }

    void sortingHintIsShownWhole()
    {
        QFETCH(int, language);
        MainWindowFixture start(iniWithLanguage(language));
        TForm_Main& form = start.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* hint = form.findChild<QLabel*>(QStringLiteral("Label_w_zaznaczonym"));
        auto* group = form.findChild<QWidget*>(QStringLiteral("GroupBox1"));
        // Every line of the text, at the width it is given, inside the label and the group box.
        const QRect needed = hint->fontMetrics().boundingRect(hint->contentsRect(), Qt::TextWordWrap, hint->text());
        // Wrapping limits the width only where a line can be broken, so a single long word can
        // still stick out sideways. That is why the width is compared as well as the height.
        QVERIFY2(needed.width() <= hint->contentsRect().width() && needed.height() <= hint->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(hint->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(hint->contentsRect().width())
                                .arg(hint->contentsRect().height())));
        // Translates the label's corner into the group box's own coordinates first, which holds
        // also if another widget lies between the two.
        QVERIFY(group->contentsRect().contains(QRect(hint->mapTo(group, QPoint(0, 0)), hint->size())));
    }

    void commandLineNamesTheFileToOpen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("driver"); // empty: none given
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing") << QStringList{"mod-velinor"} << QString() << QString();
        // A bare file name is taken relative to the folder the program was started in, and the
        // expected value is made absolute in the same way.
        QTest::newRow("a file, from the current folder")
            << QStringList{"mod-velinor", "site.kesto"} << QString() << QDir::current().absoluteFilePath("site.kesto");
        QTest::newRow("a file with its folder") << QStringList{"mod-velinor", "/tmp/a b/site.velinor"} << QString()
                                                << QStringLiteral("/tmp/a b/site.velinor");
        // The word after --driver belongs to that option, so the file is the argument left over
        // after both. The first argument is the program's own name and is not counted as a file.
        QTest::newRow("driver and file") << QStringList{"mod-velinor", "--driver", "libkesto-sim.so", "/x/y.kesto"}
                                         << "libkesto-sim.so" << QStringLiteral("/x/y.kesto");
    }

    void commandLineNamesTheFileToOpen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, driver);
        QFETCH(QString, file);
        const StartOptions options = readCommandLine(arguments);
        // An absent driver and an empty one look the same after value_or(), which lets the rows
        // use an empty string for "none given".
        QCOMPARE(options.driverLibrary.value_or(QString()), driver);
        // Windows puts the current drive before a rooted path without one.
        const QString expected = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
        QCOMPARE(QDir::fromNativeSeparators(options.settingsFile), expected);
    }

private:
    // The program as it starts, its splash gone, in a folder of its own.
    static std::unique_ptr<TForm_Main> startWithoutSplash(const QTemporaryDir& folder)
    {
        std::unique_ptr<TForm_Main> form = createProgramWindows(
            {folder.path(), folder.filePath("user"), folder.filePath("documents")}, simulatorLibrary());
        // Deleted directly, without the timer and the fade, so the tests of the keys need not wait
        // for it.
        delete form->splash();
        return form;
    }

    // Presses keys in the active main window; the object name of the modal window they opened,
    // which is closed again, or nothing.
    static QString pressWithWindowActive(TForm_Main& form, const QKeySequence& keys)
    {
        form.show();
        form.activateWindow();
        // The QVERIFY family returns without a value and cannot be used in a function that returns
        // a string. The text given back instead matches no expected window name and is not empty,
        // so the calling test can tell the failure from "nothing opened".
        if (!QTest::qWaitForWindowActive(&form))
            return QStringLiteral("<the main window never became active>");
        QString opened;
        QTimer closer;
        // A modal window opened by the keys runs its own event loop and holds up the call that
        // sent them. This timer still fires inside that loop and closes the window, which lets the
        // call return. If several open one after another, the last name is kept.
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                // Message boxes and the like may carry no object name; the class name then stands
                // in, so that an empty result still means that nothing was opened.
                opened = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                        : window->objectName();
                window->close();
            }
        });
        // Started before the keys are sent, as there is no chance to do so once a modal window has
        // taken over.
        closer.start(10);
        QTest::keySequence(&form, keys);
        // Keeps the event loop going for a few more rounds of the timer, so that a window opened
        // with a short delay is also noticed and closed.
        QTest::qWait(50);
        return opened;
    }
};

// Supplies main() with the application object the widgets need. The include after it brings in the
// meta-object code for the class above, which is required because a class with Q_OBJECT is
// declared in a source file; without it the program would not link.
QTEST_MAIN(MainTest)
#include "test_main.moc"
