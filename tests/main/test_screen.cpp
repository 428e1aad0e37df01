// The main window on the screens installers have: whole where the screen holds it, else within
// the screen and scrolled; and the keys of its menus and buttons in every language.
#include "MainWindowFixture.h"

#include "main/Mnemonics.h"
#include "main/WindowFit.h"

#include <QtTest>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace velinor;

namespace {

// A screen's available area in the program's pixels: its size divided by the scale, less a
// task bar at its foot.
QRect availableArea(const QSize& screen, double scale, int taskBar)
{
    return QRect(0, 0, int(screen.width() / scale), int((screen.height() - taskBar) / scale));
}

// The controls that must be reachable on any screen: the far corners of the client area, the
// device buttons, the status line and its lamp.
const QStringList kFarControls{"ToolBar", "Button_Odczytaj_Dane_Podstawowe", "Button_Zapisz_Dane_Podstawowe",
                               "GroupBox_deka", "Label_statusbar1", "StatusBar", "Label2_statusbar1"};

} // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("taskBar");
        QTest::addColumn<bool>("whole");
        QTest::newRow("1920x1080 at 100 %: whole, as always") << QSize(1920, 1080) << 1.0 << 40 << true;
        QTest::newRow("1366x768 at 100 % with a task bar: scrolled") << QSize(1366, 768) << 1.0 << 40 << false;
        QTest::newRow("1366x768 at 125 % with a task bar") << QSize(1366, 768) << 1.25 << 40 << false;
        QTest::newRow("1920x1080 at 150 % with a task bar") << QSize(1920, 1080) << 1.5 << 40 << false;
        QTest::newRow("1600x1000 at 150 %") << QSize(1600, 1000) << 1.5 << 0 << false;
        QTest::newRow("2560x1440 at 125 %: whole") << QSize(2560, 1440) << 1.25 << 48 << true;
    }

    void windowFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QFETCH(int, taskBar);
        QFETCH(bool, whole);
        MainWindowFixture start;
        TForm_Main& form = start.form();
        const QRect available = availableArea(screen, scale, taskBar).translated(0, 0);
        auto* page = form.findChild<QTabWidget*>(QStringLiteral("PageControl"));
        const QRect pageAtStart = page->geometry();

        form.fitToScreen(available);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The window and its frame lie within the available area.
        const QRect framed(form.pos(), form.size() + kFrameAllowance);
        QVERIFY2(available.contains(framed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(framed.x()).arg(framed.y())
                                                            .arg(framed.width()).arg(framed.height())));
        // The controls keep their places in the client area.
        QCOMPARE(page->geometry(), pageAtStart);
        QCOMPARE(page->geometry(), QRect(4, 156, 1001, 504));
        auto* scroller = form.findChild<QScrollArea*>(QStringLiteral("ClientScroller"));
        if (whole) {
            QCOMPARE(form.minimumSize(), form.maximumSize()); // not resizable, as the installers know it
            QCOMPARE(scroller->viewport()->size(), QSize(1009, 678));
            return;
        }
        QVERIFY(form.minimumSize() != form.maximumSize()); // resizable
        QVERIFY(form.minimumWidth() <= form.width() && form.width() <= form.maximumWidth());
        // Every far control can be scrolled into sight.
        for (const QString& name : kFarControls) {
            auto* control = form.findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            scroller->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(scroller->viewport()->rect().contains(shown), qPrintable(name));
        }
        // Made as large as the controls, the window shows them all without scrolling.
        form.resize(form.maximumSize());
        QTRY_VERIFY(!scroller->verticalScrollBar()->isVisible() && !scroller->horizontalScrollBar()->isVisible());
    }

    void keysAreUniqueInEveryMenu_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Polish") << int(kPolish);
        QTest::newRow("English") << int(kEnglish);
        QTest::newRow("German") << int(kGerman);
    }

    void keysAreUniqueInEveryMenu()
    {
        QFETCH(int, language);
        MainWindowFixture start(iniWithLanguage(language));
        TForm_Main& form = start.form();
        const auto keyOf = [](const QString& caption) { return QKeySequence::mnemonic(caption).toString(); };

        // The menu bar, and each menu's shown items.
        QStringList barKeys;
        for (QAction* entry : form.menuBar()->actions()) {
            if (!entry->isVisible() || !entry->menu())
                continue;
            const QString key = keyOf(entry->menu()->title());
            QVERIFY2(!key.isEmpty(), qPrintable(entry->menu()->title()));
            QVERIFY2(!barKeys.contains(key), qPrintable(entry->menu()->title()));
            barKeys.append(key);
            QStringList itemKeys;
            for (QAction* item : entry->menu()->actions()) {
                if (item->isSeparator() || !item->isVisible())
                    continue;
                const QString caption = item->menu() ? item->menu()->title() : item->text();
                const QString itemKey = keyOf(caption);
                QVERIFY2(!itemKey.isEmpty(), qPrintable(caption));
                QVERIFY2(!itemKeys.contains(itemKey), qPrintable(caption));
                itemKeys.append(itemKey);
            }
        }
        // The window's buttons: each its own key, none of the menu bar's.
        QStringList buttonKeys = barKeys;
        for (const char* name : {"Button_Nowe_Ustawienia", "Button_Otworz_Ustawienia", "Button_Zapisz_Ustawienia",
                                 "Button_Zapisz_Jako_Ustawienia", "Button_Odczytaj_Dane_Podstawowe",
                                 "Button_Zapisz_Dane_Podstawowe"}) {
            const QString caption = form.findChild<QPushButton*>(QLatin1String(name))->text();
            const QString key = keyOf(caption);
            QVERIFY2(!key.isEmpty(), qPrintable(caption));
            QVERIFY2(!buttonKeys.contains(key), qPrintable(caption));
            buttonKeys.append(key);
        }
        // The captions stay the text table's, with the mark alone added.
        QCOMPARE(withoutMnemonic(form.findChild<QMenu*>(QStringLiteral("Plik"))->title()), form.texts().text(0));
        QCOMPARE(withoutMnemonic(form.findChild<QAction*>(QStringLiteral("Action_Plik_Nowe_ustawienia"))->text()),
                 form.texts().text(1));
    }

    void altKeyOpensTheFileMenu()
    {
        MainWindowFixture start(iniWithLanguage(kEnglish));
        TForm_Main& form = start.form();
        QCOMPARE(form.findChild<QMenu*>(QStringLiteral("Plik"))->title(), QStringLiteral("&File"));
    }

    void mnemonics_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("word starts first") << QStringList{"Save settings", "Save settings as"} << ""
                                           << QStringList{"&Save settings", "Save settings &as"};
        QTest::newRow("then any letter") << QStringList{"Open", "Options"} << "" << QStringList{"&Open", "O&ptions"};
        QTest::newRow("a letter taken elsewhere") << QStringList{"File"} << "f" << QStringList{"F&ile"};
        QTest::newRow("Latin before other letters") << QStringList{"Łódź"} << "" << QStringList{"Łó&dź"};
        QTest::newRow("an & of the caption stays one") << QStringList{"R&D"} << "r" << QStringList{"R&&&D"};
        QTest::newRow("the same caption twice") << QStringList{"ab", "ab"} << "" << QStringList{"&ab", "a&b"};
        QTest::newRow("none at all") << QStringList{"a", "a"} << "" << QStringList{"&a", "a"};
    }

    void mnemonics()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, taken);
        QFETCH(QStringList, marked);
        QCOMPARE(withMnemonics(captions, taken), marked);
        for (qsizetype i = 0; i < captions.size(); ++i)
            QCOMPARE(withoutMnemonic(marked[i]), captions[i]);
    }
};

QTEST_MAIN(ScreenTest)
#include "test_screen.moc"
