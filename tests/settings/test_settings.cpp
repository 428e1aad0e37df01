// The basic-data block, the module editor and the call-number sorting.
#include "MainWindowFixture.h"

#include "settings/BlockTransfers.h"
#include "settings/CallNumberModel.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/ModuleKinds.h"
#include "settings/window/PanelColours.h"

#include <QtTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

using namespace velinor;

namespace {

using Values = QList<int>; // a panel's call numbers from button 1, the bottom one, upwards

// The 9-button panel starts at 7, so its buttons hold 7 to 15. On the other panels a button's
// default is its own number.
Values defaultsOf(int panel)
{
    Values values;
    for (int button = 1; button <= panel; ++button)
        values.append(panel == 9 ? button + 6 : button);
    return values;
}

// Finds a box by its object name, panel and then button: button 3 of the 10-button panel is
// ComboBox103. The result is null when the form has no such box.
QComboBox* box(TForm_Main& form, int panel, int button)
{
    return form.findChild<QComboBox*>(QStringLiteral("ComboBox%1%2").arg(panel).arg(button));
}

// What the boxes of a panel show.
Values shown(TForm_Main& form, int panel)
{
    Values values;
    // A box's index is the call number itself: index 0 is the switched-off entry and index 255 is
    // number 255.
    for (int button = 1; button <= panel; ++button)
        values.append(box(form, panel, button)->currentIndex());
    return values;
}

// The model's side of what shown() reads from the boxes. Comparing the two tells a wrong value
// from a wrong display.
Values inModel(const CallNumberModel& model, int panel)
{
    Values values;
    for (int button = 1; button <= panel; ++button)
        values.append(model.callNumber(panel, button));
    return values;
}

// Needs at least as many values as the panel has buttons, since each button reads the entry at its
// number less one.
void setPanel(CallNumberModel& model, int panel, const Values& values)
{
    for (int button = 1; button <= panel; ++button)
        model.setCallNumber(panel, button, values[button - 1]);
}

QGroupBox* frameOf(TForm_Main& form, int panel)
{
    return form.findChild<QGroupBox*>(panelNames(panel).groupBox);
}

// Every control that the module choice switches, with the panel it belongs to.
QList<QPair<int, QWidget*>> panelControls(TForm_Main& form)
{
    QList<QPair<int, QWidget*>> controls;
    for (int panel : kPanels) {
        for (int button = 1; button <= panel; ++button) {
            controls.append({panel, box(form, panel, button)});
            // The 2-button panel's labels break the naming pattern: they are Label121 and
            // Label122, where the 6-button panel has Label61 and so on.
            const QString label = panel == 2 ? QStringLiteral("Label12%1").arg(button)
                                             : QStringLiteral("Label%1%2").arg(panel).arg(button);
            controls.append({panel, form.findChild<QLabel*>(label)});
            // The 10-button panel has a second label for each button, Label111 to Label120. These
            // numbers end just before the 2-button panel's Label121.
            if (panel == 10)
                controls.append({panel, form.findChild<QLabel*>(QStringLiteral("Label1%1").arg(10 + button))});
        }
    }
    // A control that was not found is in the list as a null pointer, and the caller has to check
    // for it.
    return controls;
}

// The editor shows this panel as the active one and only this one.
void verifyActivePanel(TForm_Main& form, int active)
{
    // A failed check leaves only this helper. The calling test is marked as failed but runs on.
    QCOMPARE(form.document.Wybrany_Modul, active);
    for (const auto& [panel, control] : panelControls(form)) {
        // Comes first because the next check calls the control, also for its failure message.
        QVERIFY(control);
        QVERIFY2(control->isEnabled() == (panel == active), qPrintable(control->objectName()));
    }
    for (int panel : kPanels) {
        // The frames of inactive panels stay enabled too. A disabled frame would take no clicks,
        // and clicking a frame is one way to choose its panel.
        QVERIFY(frameOf(form, panel)->isEnabled());
        QCOMPARE(panelColour(frameOf(form, panel)), panel == active ? clMenu : clGradientInactiveCaption);
    }
}

// Counts the style changes a widget goes through.
class StyleChanges : public QObject {
public:
    // Counting begins here, so style changes made while the window was being built are left out.
    // Declare the watcher after the fixture, so that the watched box is still alive when it is set
    // up.
    explicit StyleChanges(QWidget* watched) { watched->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // False passes the event on, so the box handles its style change as it would unwatched.
        return false;
    }

    int count = 0;
};

} // namespace

// Tests the path of call numbers between the boxes, the model and the data block. Qt Test runs
// each private slot as a case, and a slot ending in _data supplies the rows for the case of the
// same name. Cases that need the window or a model build their own, so no case depends on what
// another one left behind.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheDefaultsWithTheTenButtonPanelActive()
    {
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        for (int panel : kPanels)
            QCOMPARE(shown(form, panel), defaultsOf(panel));
        verifyActivePanel(form, 10);
        // Showing the defaults fills only the boxes: the document's block is still all zero, and
        // the module type is 0.
        QCOMPARE(form.document.Dane_Podstawowe, BasicDataBlock{});
        QCOMPARE(form.module.Typ_Podpietego_Modulu, 0);
    }

    // Covers both ways to choose a panel, its radio button and a click on its frame. The frame
    // click must also work for the panel whose boxes are disabled at that moment.
    void choosingAModuleSwitchesPanelsAndKeepsValues_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("radio button of the 9-button panel") << 9 << false;
        QTest::newRow("radio button of the 2-button panel") << 2 << false;
        QTest::newRow("click on the 6-button panel's frame") << 6 << true;
        QTest::newRow("click on the 9-button panel's frame") << 9 << true;
        QTest::newRow("back to the 10-button panel by its frame") << 10 << true;
    }

    void choosingAModuleSwitchesPanelsAndKeepsValues()
    {
        QFETCH(int, panel);
        QFETCH(bool, byFrame);
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        // The 10-button panel is active at start-up, so without this step its row would pass even
        // if the click did nothing.
        if (panel == 10) // start from another panel, so the change shows
            QTest::mouseClick(form.findChild<QRadioButton*>(QStringLiteral("RadioButtonHexa")), Qt::LeftButton);
        // These differ from the defaults and include both ends of the range, 0 and 255, so a
        // switch that reset or clipped the values would show.
        setPanel(form.callNumbers, 6, {0, 255, 3, 4, 5, 6});

        if (byFrame) {
            QGroupBox* frame = frameOf(form, panel);
            // Three pixels in from the lower left corner. Without a point the click would go to
            // the middle of the frame.
            QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(3, frame->height() - 3));
        } else {
            // Only the rows for panels 9 and 2 come this way. A new radio button row for another
            // panel needs its name added here.
            const char* radio = panel == 9 ? "RadioButtonNona" : "RadioButtonDuo";
            QTest::mouseClick(form.findChild<QRadioButton*>(QLatin1String(radio)), Qt::LeftButton);
        }

        verifyActivePanel(form, panel);
        QCOMPARE(shown(form, 6), Values({0, 255, 3, 4, 5, 6}));
        for (int other : {10, 9, 2})
            QCOMPARE(shown(form, other), defaultsOf(other));
    }

    // Restyling a box, with its 256 items, is slow: a panel's colour is the panel's alone.
    void choosingAModuleRestylesNoCallNumberBox()
    {
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        // The three boxes cover both kinds of change: the Nona and Duo boxes stay disabled, and
        // the Hexa box becomes enabled.
        StyleChanges nona(box(form, 9, 1));
        StyleChanges duo(box(form, 2, 1));
        StyleChanges hexa(box(form, 6, 1));

        QTest::mouseClick(form.findChild<QRadioButton*>(QStringLiteral("RadioButtonHexa")), Qt::LeftButton);

        // The zero counts below mean something only if the panels really switched, so that is
        // checked first.
        verifyActivePanel(form, 6);
        QCOMPARE(nona.count, 0);
        QCOMPARE(duo.count, 0);
        QCOMPARE(hexa.count, 0);
    }

    void clickOnAGreyedBoxActivatesItsPanel()
    {
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        QComboBox* greyed = box(form, 9, 4);
        // The click proves nothing unless the box is disabled beforehand.
        QVERIFY(!greyed->isEnabled());
        QTest::mouseClick(greyed, Qt::LeftButton, {}, greyed->rect().center());
        verifyActivePanel(form, 9);
        // Button 4 of this panel has the default 4 + 6 = 10. The click activates the panel and
        // must not change the number.
        QCOMPARE(greyed->currentIndex(), 10);
    }

    void boxesShowTheModelAndFeedItBack()
    {
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        // First from model to box, then from box to model. Setting the index in code stands in for
        // the user's choice.
        form.callNumbers.setCallNumber(10, 7, 200);
        QCOMPARE(box(form, 10, 7)->currentIndex(), 200);
        box(form, 10, 3)->setCurrentIndex(0); // the user picks "Wył."
        QCOMPARE(int(form.callNumbers.callNumber(10, 3)), 0);
        // The 2-button panel is not active here, yet its box still feeds the model.
        box(form, 2, 2)->setCurrentIndex(255);
        QCOMPARE(int(form.callNumbers.callNumber(2, 2)), 255);
    }

    // The boxes share one list of call numbers; a choice stays in the box it was made in.
    void choiceInOneBoxChangesNoOtherBox()
    {
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        box(form, 9, 4)->setCurrentIndex(42);

        for (int panel : kPanels) {
            Values expected = defaultsOf(panel);
            // The list counts from 0 and the buttons from 1, so button 4 is entry 3.
            if (panel == 9)
                expected[4 - 1] = 42;
            QCOMPARE(shown(form, panel), expected);
            // The model is checked as well as the boxes, because a stray choice could reach it
            // without being displayed.
            QCOMPARE(inModel(form.callNumbers, panel), expected);
        }
        // The text is compared too, since it comes from the shared list and not from the index.
        // The neighbouring button 5 must still read 5 + 6 = 11.
        QCOMPARE(box(form, 9, 4)->currentText(), QStringLiteral("42"));
        QCOMPARE(box(form, 9, 5)->currentText(), QStringLiteral("11"));
    }

    // The boxes measure their shared list once between them, yet each asks for the size a plain
    // box with its list, font and look asks for, also after a font or look changes.
    void callNumberBoxesAskForThePlainBoxSize_data()
    {
        QTest::addColumn<QString>("change");

        QTest::newRow("as built") << QString();
        QTest::newRow("one panel in a larger font") << QStringLiteral("font");
        QTest::newRow("boxes restyled") << QStringLiteral("style");
    }

    void callNumberBoxesAskForThePlainBoxSize()
    {
        QFETCH(QString, change);
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Digits only after ComboBox, so that the box for the sorting's start number, which has a
        // different name, is left out.
        const QList<QComboBox*> boxes = form.findChildren<QComboBox*>(QRegularExpression("^ComboBox\\d+$"));
        const QSize before = box(form, 9, 1)->sizeHint();

        if (change == QLatin1String("font")) {
            // A font set on the parent passes down to its children, so only the boxes of this
            // panel grow.
            QWidget* nonaRows = box(form, 9, 1)->parentWidget();
            QFont larger = nonaRows->font();
            larger.setPointSizeF(larger.pointSizeF() * 2);
            nonaRows->setFont(larger);
        } else if (change == QLatin1String("style")) {
            form.findChild<QTabWidget*>(QStringLiteral("PageControl"))
                ->setStyleSheet(QStringLiteral("QComboBox { padding-left: 30px; }"));
        }

        for (QComboBox* shown : boxes) {
            // Having the same parent gives the plain box the same inherited font and style sheet.
            // It lives for one round only and is removed from the parent when it goes out of
            // scope.
            QComboBox plain(shown->parentWidget());
            // Set before the box is polished, so that style rules which select on this property
            // apply to it as well.
            plain.setProperty("callNumberBox", true);
            plain.setModel(shown->model());
            plain.ensurePolished();
            QCOMPARE(shown->sizeHint(), plain.sizeHint());
            QCOMPARE(shown->minimumSizeHint(), plain.minimumSizeHint());
        }
        // Without a change the size must be the same as before, and with one it must differ.
        // Otherwise the comparison above could pass on a font or style that never took effect.
        QCOMPARE(box(form, 9, 1)->sizeHint() == before, change.isEmpty());
    }

    // The module code is not always the panel's size: codes 8 and 10 both use the 10-button panel.
    // Codes without a panel must leave all four at their defaults.
    void deviceViewToPanel_data()
    {
        QTest::addColumn<int>("moduleCode");
        QTest::addColumn<int>("changedPanel"); // 0: none
        QTest::newRow("Duo") << 2 << 2;
        QTest::newRow("Hexa") << 6 << 6;
        QTest::newRow("Deka lands in the 10-button panel") << 8 << 10;
        QTest::newRow("Nona") << 9 << 9;
        QTest::newRow("Deka-S") << 10 << 10;
        QTest::newRow("module without a panel") << 14 << 0;
        QTest::newRow("unknown code") << 3 << 0;
        QTest::newRow("no module") << 0 << 0;
    }

    void deviceViewToPanel()
    {
        QFETCH(int, moduleCode);
        QFETCH(int, changedPanel);
        CallNumberModel model;
        model.restoreDefaults();
        BasicDataBlock block{};
        block[0] = std::uint8_t(moduleCode);
        // Each of the first bytes gets its own value, which shows where it lands: byte 4 holds 104
        // and must arrive at button 4.
        for (int byte = 1; byte < kBlockSize; ++byte)
            block[byte] = std::uint8_t(100 + byte);
        // Buttons 2 and 3 get the ends of the range, the highest number and the switched-off one,
        // which must be copied like the rest.
        block[2] = 255;
        block[3] = 0;

        copyDeviceViewToPanel(block, moduleCode, model);

        for (int panel : kPanels) {
            Values expected = defaultsOf(panel);
            // A changedPanel of 0 matches no panel, so those rows expect defaults everywhere.
            if (panel == changedPanel) {
                for (int button = 1; button <= panel; ++button)
                    expected[button - 1] = block[button];
            }
            QCOMPARE(inModel(model, panel), expected);
        }
    }

    // Each module is tried with its own panel, and several also with a wrong one. The Deka is the
    // telling case, as its code 8 goes with panel 10.
    void moduleUsesItsOwnPanelOnly_data()
    {
        QTest::addColumn<int>("moduleCode");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("uses");
        QTest::newRow("Duo, 2-button panel") << 2 << 2 << true;
        QTest::newRow("Duo, 6-button panel") << 2 << 6 << false;
        QTest::newRow("Hexa, 6-button panel") << 6 << 6 << true;
        QTest::newRow("Deka, 10-button panel") << 8 << 10 << true;
        QTest::newRow("Deka, 9-button panel") << 8 << 9 << false;
        QTest::newRow("Nona, 9-button panel") << 9 << 9 << true;
        QTest::newRow("Nona, 10-button panel") << 9 << 10 << false;
        QTest::newRow("Deka-S, 10-button panel") << 10 << 10 << true;
        QTest::newRow("module without a panel") << 14 << 10 << false;
        QTest::newRow("no module") << 0 << 10 << false;
    }

    void moduleUsesItsOwnPanelOnly()
    {
        QFETCH(int, moduleCode);
        QFETCH(int, panel);
        QFETCH(bool, uses);
        QCOMPARE(moduleUsesPanel(moduleCode, panel), uses);
    }

    void panelToDeviceView_data()
    {
        QTest::addColumn<int>("moduleCode");
        QTest::addColumn<QList<int>>("deviceView"); // bytes 0 to 15
        // The 10-button panel holds 101 to 110 in the model, so zeros in bytes 7 to 10 show that
        // nothing beyond the Hexa's six numbers was taken.
        QTest::newRow("Hexa clears what the 10-button panel would fill")
            << 6 << QList<int>{6, 0, 255, 13, 14, 15, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("Duo") << 2 << QList<int>{2, 21, 22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("Nona") << 9 << QList<int>{9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0};
        // Byte 0 stays 8 although the numbers come from the 10-button panel. This byte is all that
        // tells a Deka block from a Deka-S one.
        QTest::newRow("Deka keeps its own code")
            << 8 << QList<int>{8, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 0, 0, 0, 0, 0};
        QTest::newRow("Deka-S") << 10 << QList<int>{10, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 0, 0, 0, 0, 0};
        QTest::newRow("module without a panel gets its code only")
            << 14 << QList<int>{14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // An unknown code is not even written to byte 0, whereas code 14 above keeps its code and
        // has only the numbers cleared.
        QTest::newRow("unknown code clears") << 3 << QList<int>(16, 0);
    }

    void panelToDeviceView()
    {
        QFETCH(int, moduleCode);
        QFETCH(QList<int>, deviceView);
        CallNumberModel model;
        // The panels hold different numbers, so a value taken from the wrong panel can be
        // recognised.
        setPanel(model, 2, {21, 22});
        setPanel(model, 6, {0, 255, 13, 14, 15, 16});
        setPanel(model, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        setPanel(model, 10, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110});
        BasicDataBlock block;
        // No expected byte is 0xAA, so a byte that was skipped can be told from one that was
        // cleared.
        block.fill(0xAA);

        fillDeviceViewFromPanel(model, moduleCode, block);

        for (int byte = 0; byte < 16; ++byte)
            QCOMPARE(int(block[byte]), deviceView[byte]);
        // The device view is the first 16 bytes. Whatever lies behind them must come through
        // unchanged.
        for (int byte = 16; byte < kBlockSize; ++byte)
            QCOMPARE(int(block[byte]), 0xAA);
    }

    void fileViewKeepsTheBytesBetweenTables()
    {
        CallNumberModel model;
        model.restoreDefaults();
        // Puts a 255 in the last table and a 0 in the first, so both ends of the range make the
        // round trip below.
        model.setCallNumber(10, 10, 255);
        model.setCallNumber(2, 1, 0);
        BasicDataBlock block;
        block.fill(0x77); // left by an earlier device read

        refreshFileView(model, 9, block);

        // Byte 0 is the active panel. Each table is a button count followed by its numbers, with
        // the counts at bytes 1, 10, 20 and 30. The last table ends at byte 40, so 41 bytes are
        // listed.
        const QList<int> expected = {
            9, 0, 2, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, // active panel, 2 buttons, untouched
            6, 1, 2, 3, 4, 5, 6, 0x77, 0x77, 0x77,             // 6-button table
            9, 7, 8, 9, 10, 11, 12, 13, 14, 15,                // 9-button table
            10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255,                // 10-button table
        };
        for (int byte = 0; byte < expected.size(); ++byte)
            QCOMPARE(int(block[byte]), expected[byte]);
        for (int byte = expected.size(); byte < kBlockSize; ++byte)
            QCOMPARE(int(block[byte]), 0x77);

        // No defaults are restored here, so numbers that match the first model have come out of
        // the block.
        CallNumberModel reopened;
        applyFileView(block, reopened);
        for (int panel : kPanels)
            QCOMPARE(inModel(reopened, panel), inModel(model, panel));
    }

    // Upwards gives button 1 the start number, downwards gives it to the top button. Numbers past
    // 255 become 0, which is off, and do not start again from 1.
    void sorting_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("startNumber");
        QTest::addColumn<bool>("upwards");
        QTest::addColumn<Values>("expected"); // from button 1 upwards
        QTest::newRow("from 1 upwards, 9 buttons") << 9 << 1 << true << Values{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("from 1 downwards, 9 buttons") << 9 << 1 << false << Values{9, 8, 7, 6, 5, 4, 3, 2, 1};
        QTest::newRow("past 255 switches off upwards, 10 buttons")
            << 10 << 250 << true << Values{250, 251, 252, 253, 254, 255, 0, 0, 0, 0};
        // Button 10 gets 250 and button 5 gets 255. Button 4 would need 256, so it and the buttons
        // below it are switched off.
        QTest::newRow("past 255 switches off downwards, 10 buttons")
            << 10 << 250 << false << Values{0, 0, 0, 0, 255, 254, 253, 252, 251, 250};
        QTest::newRow("from 255 downwards, 6 buttons") << 6 << 255 << false << Values{0, 0, 0, 0, 0, 255};
        QTest::newRow("from 255 upwards, 2 buttons") << 2 << 255 << true << Values{255, 0};
        QTest::newRow("from 40 upwards, 6 buttons") << 6 << 40 << true << Values{40, 41, 42, 43, 44, 45};
    }

    void sorting()
    {
        QFETCH(int, panel);
        QFETCH(int, startNumber);
        QFETCH(bool, upwards);
        QFETCH(Values, expected);
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        QGroupBox* frame = frameOf(form, panel);
        // Sorting works on the active panel, so the panel is chosen first.
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(3, frame->height() - 3));
        // This list starts at 1 and has no switched-off entry, so start number 250 is at index
        // 249.
        form.findChild<QComboBox*>(QStringLiteral("D1_ComboBox_Wejscie_dodatkowe"))->setCurrentIndex(startNumber - 1);

        QTest::mouseClick(form.findChild<QToolButton*>(upwards ? QStringLiteral("SpinButton1Up")
                                                               : QStringLiteral("SpinButton1Down")),
                          Qt::LeftButton);

        QCOMPARE(shown(form, panel), expected);
        for (int other : kPanels) {
            if (other != panel)
                QCOMPARE(shown(form, other), defaultsOf(other));
        }
        // Sorting changes the panel's numbers only. The document's block stays zero.
        QCOMPARE(form.document.Dane_Podstawowe, BasicDataBlock{});
    }

    void pageChangeIsRefusedWhileLocked()
    {
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl"));
        // Gives the test a page to change to. The tab widget takes ownership of the new page.
        pages->addTab(new QWidget, QStringLiteral("second page"));
        // With the picture removed, one found on this tab later must have been set by a page
        // change.
        pages->setTabIcon(0, QIcon());

        form.D1_Blokada(true, false);
        pages->setCurrentIndex(1);
        QCOMPARE(pages->currentIndex(), 0);
        // A refused change must leave no trace: the index is back at 0 and the tab has been given
        // no picture.
        QVERIFY(pages->tabIcon(0).isNull());

        // The same request is made again after unlocking, which shows that the lock alone held it
        // back.
        form.D1_Blokada(false, false);
        pages->setCurrentIndex(1);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!pages->tabIcon(0).isNull()); // the page left keeps its picture
    }
};

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
