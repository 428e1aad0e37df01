/*
 * Checks the about window: its layout, its language-dependent pictures, its links, its OK box and
 * its version line, plus one link of the help window. Each test builds its own fixture in a chosen
 * language and looks controls up by window and object name. Tests of the hover colours show the
 * window directly and move the pointer over it. Tests that go through About1Click set up a
 * WhenModal callback first, since the window has to be inspected and closed while that call is
 * still running.
 */
#include "InfoTest.h"
#include "InfoWindowsFixture.h"
#include "LinkRecorder.h"
#include "PictureShown.h"
#include "WhenModal.h"

#include "info/window/FormAbout.h"
#include "info/VersionCheck.h"

#include <QtTest>
#include <QGroupBox>
#include <QLabel>

using namespace velinor;

namespace {

// One highlight serves both the text of a lit link and the surface of the lit OK box; the other
// two are their colours at rest.
const QColor kHighlight(180, 220, 70);
const QColor kLinkGrey(128, 128, 128);
const QColor kOkBoxColour(142, 154, 171);

// The pointer as the user moves it; the platform hands the move on through its event queue.
void moveMouse(QWidget* widget, const QPoint& position)
{

    QTest::mouseMove(widget, position);
    QCoreApplication::processEvents();
}

// Taken from the palette and not from pixels, because smoothed letters blend with their background
// and seldom show the exact colour.
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// What the user sees in the OK box next to its text.
QColor okBoxColour(QGroupBox* box)
{
    // A pixel near the top left corner, clear of the text in the middle. The widget is rendered
    // anew by grab(), so the colour is the one in force at the time of the call.
    return box->grab().toImage().pixelColor(3, 3);
}

// The languages are stored as int because QFETCH must name exactly the type of the column.
void addLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("polish") << int(kPolish);
    QTest::newRow("english") << int(kEnglish);
    QTest::newRow("german") << int(kGerman);
    QTest::newRow("slovak") << int(kSlovak);
}

} // namespace

void InfoTest::aboutWindowHasItsPanelPicturesAndLinks_data()
{
    addLanguageRows();
}

void InfoTest::aboutWindowHasItsPanelPicturesAndLinks()
{
    QFETCH(int, language);

    InfoWindowsFixture start(language);
    auto* About = start.window<TAbout>("About");
    QVERIFY(About->windowFlags() & Qt::FramelessWindowHint);
    // The panel accounts for the rest: 2 + 658 + 2 = 662 across and 2 + 315 + 2 = 319 down.
    QCOMPARE(About->size(), QSize(662, 319)); // a 2-pixel border around the client area
    QWidget* Panel = start.control<QWidget>("About", "Panel");
    QCOMPARE(Panel->geometry(), QRect(2, 2, 658, 315));

    // The pictures share one parent and one size, so where several are visible, only their
    // stacking order decides which one is seen.
    for (QWidget* picture : {About->Image1, About->Image2, About->Image3}) {
        QCOMPARE(picture->parentWidget(), Panel);
        QCOMPARE(picture->size(), QSize(655, 313));
        QVERIFY(pictureShownOnceVisible(picture));
    }
    // Later children lie on top: the German banner over the other two, links and OK box over all.
    const QObjectList layers = Panel->children();
    QVERIFY(layers.indexOf(About->Image1) < layers.indexOf(About->Image2));
    QVERIFY(layers.indexOf(About->Image2) < layers.indexOf(About->Image3));
    // The name is passed as the failure message, as the same check runs for four controls and
    // would not tell which one failed.
    for (const char* name : {"Label6", "Label_wsparcie", "Label3", "GroupBox1"})
        QVERIFY2(layers.indexOf(About->Image3) < layers.indexOf(start.control<QWidget>("About", name)), name);

    // Captions are the same in every language.
    const QList<std::pair<const char*, QString>> links = {
        {"Label6", "www.maker.example"},
        {"Label_wsparcie", "wsparcie.maker.example"},
        {"Label3", "obsluga@maker.example"},
    };
    // Only the captions are fixed; the address behind a caption can depend on the language, which
    // linkLabelOpensItsAddress covers.
    for (const auto& [name, caption] : links) {
        auto* link = start.control<QLabel>("About", name);
        QCOMPARE(link->text(), caption);
        QCOMPARE(link->font().family(), "Roboto");
        QCOMPARE(link->font().pixelSize(), 11);
        QVERIFY(link->font().underline());
        QCOMPARE(textColour(link), kLinkGrey);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    auto* GroupBox1 = start.control<QGroupBox>("About", "GroupBox1");
    QCOMPARE(GroupBox1->size(), QSize(100, 30));
    QCOMPARE(okBoxColour(GroupBox1), kOkBoxColour);
    auto* Label1 = start.control<QLabel>("About", "Label1");
    QCOMPARE(Label1->parentWidget(), GroupBox1);
    QCOMPARE(Label1->text(), "OK");
    QCOMPARE(Label1->font().pixelSize(), 16);
    QVERIFY(Label1->font().bold());
    // White letters, which the program's look would otherwise turn dark.
    const QImage letters = Label1->grab().toImage();
    // Searches until the first pure white pixel. Smoothed edges are only nearly white, so an exact
    // match has to come from the inside of a stroke.
    bool white = false;
    for (int y = 0; y < letters.height() && !white; ++y)
        for (int x = 0; x < letters.width() && !white; ++x)
            white = letters.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
}

// The rows with two languages matter most: Russian, Czech and Slovak have no picture of their own
// and keep what the language before them left visible. Russian as the very first language
// therefore shows all three.
void InfoTest::aboutPictureFollowsLanguage_data()
{
    QTest::addColumn<QList<int>>("languages"); // one showing in each, in order
    QTest::addColumn<bool>("polish");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("german");

    QTest::newRow("polish") << QList<int>{kPolish} << true << false << false;
    QTest::newRow("english") << QList<int>{kEnglish} << false << true << false;
    QTest::newRow("german") << QList<int>{kGerman} << false << false << true;
    QTest::newRow("russian first: all shown, german on top") << QList<int>{kRussian} << true << true << true;
    QTest::newRow("german, then russian keeps german") << QList<int>{kGerman, kRussian} << false << false << true;
    QTest::newRow("polish, then czech keeps polish") << QList<int>{kPolish, kCzech} << true << false << false;
    QTest::newRow("english, then slovak keeps english") << QList<int>{kEnglish, kSlovak} << false << true << false;
    QTest::newRow("russian, then english") << QList<int>{kRussian, kEnglish} << false << true << false;
}

void InfoTest::aboutPictureFollowsLanguage()
{
    QFETCH(QList<int>, languages);
    QFETCH(bool, polish);
    QFETCH(bool, english);
    QFETCH(bool, german);

    InfoWindowsFixture start(languages.first());
    // Fetched once, before the loop: the same window is opened for each language, which is how
    // visibility can carry over from one to the next.
    auto* About = start.window<TAbout>("About");
    QList<bool> shown;
    for (int language : languages) {
        start.switchLanguage(language);
        // Overwritten on every round, so only what the last language shows is compared at the end.
        WhenModal<TAbout> look([&shown](TAbout* window) {
            // isVisible() is true only while the window itself is showing, so it has to be read in
            // here, before the click that closes it.
            shown = {window->Image1->isVisible(), window->Image2->isVisible(), window->Image3->isVisible()};
            window->Button1Click();
        });
        start.form().About1Click();
        QVERIFY(look.seen);
    }
    // The extra parentheses keep the commas of the list from being taken as separators between
    // macro arguments.
    QCOMPARE(shown, (QList<bool>{polish, english, german}));
    QVERIFY(!About->isVisible());
}

void InfoTest::linkLabelOpensItsAddress_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("opened");

    // The recorded links are compared as text, so the encoding counts too: a space in the subject
    // has to arrive as %20.
    const QString salesMail = "mailto:sprzedaz@maker.example?Subject=Dot.%20programu%20Tarvel%20Kesto";
    const QString serviceMail = "mailto:obsluga@maker.example?Subject=Dot.%20programu%20Tarvel%20Kesto";
    QTest::newRow("web site, polish") << "About" << "Label6" << int(kPolish) << "https://www.maker.example/";
    QTest::newRow("web site, german") << "About" << "Label6" << int(kGerman) << "https://www.maker.example/";
    QTest::newRow("support, polish") << "About" << "Label_wsparcie" << int(kPolish) << "https://wsparcie.maker.example/";
    // The caption still reads "wsparcie" here, while the address opened outside Polish is the
    // "support" one.
    QTest::newRow("support, english") << "About" << "Label_wsparcie" << int(kEnglish) << "https://support.maker.example/";
    QTest::newRow("support, russian") << "About" << "Label_wsparcie" << int(kRussian) << "https://support.maker.example/";
    // Polish is the one language in these rows that writes to sales; English, German and Czech
    // write to service.
    QTest::newRow("mail, polish: sales") << "About" << "Label3" << int(kPolish) << salesMail;
    QTest::newRow("mail, english: service") << "About" << "Label3" << int(kEnglish) << serviceMail;
    QTest::newRow("mail, german: service") << "About" << "Label3" << int(kGerman) << serviceMail;
    QTest::newRow("mail, czech: service") << "About" << "Label3" << int(kCzech) << serviceMail;
    QTest::newRow("login page, polish") << "Form_Help" << "Label15" << int(kPolish) << "https://serwis.maker.example/logowanie";
    QTest::newRow("login page, slovak") << "Form_Help" << "Label15" << int(kSlovak) << "https://serwis.maker.example/logowanie";
}

void InfoTest::linkLabelOpensItsAddress()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(int, language);
    QFETCH(QString, opened);

    InfoWindowsFixture start(language);
    // Fetched as a plain QWidget, because the rows name windows of two different classes.
    QWidget* shown = start.window(qPrintable(window));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // Has to be in place before the click. Comparing with a list of one also catches a link that
    // opens twice.
    LinkRecorder links;
    QTest::mouseClick(start.control<QLabel>(qPrintable(window), qPrintable(label)), Qt::LeftButton);
    QCOMPARE(links.opened, QStringList{opened});
    QVERIFY(shown->isVisible()); // a link leaves the window open
}

void InfoTest::linkLabelLightsUnderMouse_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("web site") << "Label6";
    QTest::newRow("support site") << "Label_wsparcie";
    QTest::newRow("mailbox") << "Label3";
}

void InfoTest::linkLabelLightsUnderMouse()
{
    QFETCH(QString, label);

    InfoWindowsFixture start(kEnglish);
    auto* About = start.window<TAbout>("About");
    About->show();
    QVERIFY(QTest::qWaitForWindowExposed(About));
    auto* link = start.control<QLabel>("About", qPrintable(label));

    moveMouse(link, link->rect().center());
    QCOMPARE(textColour(link), kHighlight);
    // The pattern is anchored at both ends to pick exactly the three links; Label1 and
    // Label_wersja are labels of this window too, but do not rest in the link grey.
    for (QLabel* other : About->findChildren<QLabel*>(QRegularExpression("^(Label6|Label_wsparcie|Label3)$")))
        if (other != link)
            QCOMPARE(textColour(other), kLinkGrey);
    // A point near the top right of the 662 pixel wide window, away from the links, so the pointer
    // leaves the label without entering another one.
    moveMouse(About, QPoint(600, 20));
    QCOMPARE(textColour(link), kLinkGrey);
}

// These rows also serve okBoxClosesTheAboutWindow, so a part added here must both light the box
// and close the window.
void InfoTest::okBoxLightsUnderMouse_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("on the box") << "GroupBox1";
    QTest::newRow("on its text") << "Label1";
}

void InfoTest::okBoxLightsUnderMouse()
{
    QFETCH(QString, part);

    InfoWindowsFixture start(kPolish);
    auto* About = start.window<TAbout>("About");
    About->show();
    QVERIFY(QTest::qWaitForWindowExposed(About));
    auto* GroupBox1 = start.control<QGroupBox>("About", "GroupBox1");
    QWidget* target = start.control<QWidget>("About", qPrintable(part));

    // The corner hits the box itself, while the centre of Label1 hits the child lying on it.
    // Either way the colour of the whole box is checked.
    moveMouse(target, part == "GroupBox1" ? QPoint(3, 3) : target->rect().center());
    QCOMPARE(okBoxColour(GroupBox1), kHighlight);
    moveMouse(About, QPoint(600, 20));
    QCOMPARE(okBoxColour(GroupBox1), kOkBoxColour);
}

void InfoTest::okBoxStaysLitWhilePointerIsOnIt_data()
{
    // Each step moves the pointer onto a part and says whether the box is lit afterwards.
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<bool>>("lit");
    // Going from the text back to the box is the delicate step: Qt sends the label a leave event
    // but the box no new enter event, since the pointer never left the box's area. Putting out the
    // light whenever the label is left would turn the box dark here.
    QTest::newRow("text, back onto the box, off") << QStringList{"Label1", "GroupBox1", "Panel"}
                                                  << QList<bool>{true, true, false};
    QTest::newRow("box, its text, the box again") << QStringList{"GroupBox1", "Label1", "GroupBox1"}
                                                  << QList<bool>{true, true, true};
    QTest::newRow("text, straight off") << QStringList{"Label1", "Panel"} << QList<bool>{true, false};
}

void InfoTest::okBoxStaysLitWhilePointerIsOnIt()
{
    QFETCH(QStringList, parts);
    QFETCH(QList<bool>, lit);

    InfoWindowsFixture start(kEnglish);
    auto* About = start.window<TAbout>("About");
    About->show();
    QVERIFY(QTest::qWaitForWindowExposed(About));
    auto* GroupBox1 = start.control<QGroupBox>("About", "GroupBox1");
    // Both lists are read with the same index, so a row needs exactly one lit value for each part.
    for (int step = 0; step < parts.size(); ++step) {
        QWidget* part = start.control<QWidget>("About", qPrintable(parts[step]));
        // The box's corner is beside its text; the panel's right end is far from the box.
        const QPoint spot = parts[step] == "GroupBox1" ? QPoint(3, 3)
                            : parts[step] == "Panel"   ? QPoint(part->width() - 20, 20)
                                                       : part->rect().center();
        // With the panel 658 pixels wide, its spot is (638, 20).
        moveMouse(part, spot);
        // Checked after every step and not just at the end, as the light could go out and come
        // back in between.
        QCOMPARE(okBoxColour(GroupBox1), lit[step] ? kHighlight : kOkBoxColour);
    }
}

void InfoTest::okBoxClosesTheAboutWindow_data()
{
    okBoxLightsUnderMouse_data();
}

void InfoTest::okBoxClosesTheAboutWindow()
{
    QFETCH(QString, part);

    InfoWindowsFixture start(kGerman);
    // The main window must be on screen, because its frame is what the about window's position is
    // measured against.
    start.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&start.form()));
    auto* About = start.window<TAbout>("About");
    QWidget* target = start.control<QWidget>("About", qPrintable(part));
    QPoint centreOffset;
    // Runs while About1Click is still busy with the open window; the click inside it closes the
    // window and lets that call return.
    WhenModal<TAbout> click([&](TAbout* window) {
        // Measured before the click, while the window is still open at the place it was given.
        centreOffset = window->frameGeometry().center() - start.form().frameGeometry().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, part == "GroupBox1" ? QPoint(3, 3) : target->rect().center());
    });
    start.form().About1Click();
    QVERIFY(click.seen);
    QVERIFY(!About->isVisible());
    // Allows for rounding when odd and even sizes are centred: an offset of (0, 1) gives length 1
    // and passes, (1, 1) gives 2 and fails.
    QVERIFY2(centreOffset.manhattanLength() <= 1, "the about window is centred on the main window");
}

void InfoTest::aboutWindowShowsTheVersion_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("word");
    QTest::newRow("polish") << int(kPolish) << "Wersja";
    // English and German share the word, so only the Polish row shows that it is translated at
    // all.
    QTest::newRow("english") << int(kEnglish) << "Version";
    QTest::newRow("german") << int(kGerman) << "Version";
}

void InfoTest::aboutWindowShowsTheVersion()
{
    QFETCH(int, language);
    QFETCH(QString, word);
    InfoWindowsFixture start(language);
    QString shown;
    bool visible = false;
    WhenModal<TAbout> look([&](TAbout* window) {
        auto* version = window->findChild<QLabel*>(QStringLiteral("Label_wersja"));
        shown = version->text();
        // Visible here also means not cut off: the width the text asks for must fit into the
        // label. Like the text, it is read before the window closes.
        visible = version->isVisible() && version->sizeHint().width() <= version->width();
        window->Button1Click();
    });
    start.form().About1Click();
    QVERIFY(look.seen);
    // The number comes from programFileVersion() and not from a literal, so the test does not have
    // to change with each new version.
    QCOMPARE(shown, word + QLatin1Char(' ') + programFileVersion());
    QVERIFY(visible);
}
