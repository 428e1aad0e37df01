/*
 * Tests the window that asks the update server for the newest version, and the page view in it,
 * against a local HTTP server. checkVersion opens the window through its menu handler, runs a step
 * while it is open and then presses OK, as the handler returns only once the window is closed. The
 * server can hold its replies back, which lets a step see the window before the page arrives, and
 * its list of requests shows what was asked. The page view is also tried without the window, on
 * pages that fail and on a link.
 */
#include "InfoTest.h"
#include "InfoWindowsFixture.h"
#include "LinkRecorder.h"
#include "LocalHttpServer.h"
#include "WhenModal.h"

#include "info/window/FormPanelEdycji.h"
#include "info/window/PageView.h"
#include "lang/window/ProgramTitle.h"

#include <QtTest>
#include <QGroupBox>
#include <QPushButton>

using namespace velinor;

namespace {

// Values copied out of the open window, so that they can be compared after OK has closed it. The
// tag starts at 0, so a 10 can only have come from the window.
struct VersionWindowSeen {
    QString caption;
    QSize clientSize;
    QPoint boxPosition;
    int tag = 0;
    QString page;
};

// Opens the version check through its menu handler, lets the step look at the open window,
// then closes it with its OK button.
void checkVersion(InfoWindowsFixture& start, const std::function<void(TForm_Panel_Edycji*)>& step, bool* seen)
{
    // Set up before the handler is called, since the handler blocks while the window is open.
    WhenModal<TForm_Panel_Edycji> look([&](TForm_Panel_Edycji* window) {
        step(window);
        // Pressed whatever the step found: a failed QVERIFY inside the step leaves only the step,
        // so the window is still closed and the test does not hang.
        window->findChild<QPushButton*>(QStringLiteral("Button_sprawdz_wersje"))->click();
    });
    start.form().Sprwersj2Click();
    *seen = look.seen;
}

} // namespace

void InfoTest::versionWindowHasItsCaptionAndClientSize_data()
{
    QTest::addColumn<QSize>("sizeBefore");
    // A default QSize is not valid, which the test takes to mean that the window keeps the size it
    // was created with.
    QTest::newRow("as created") << QSize();
    QTest::newRow("smaller before") << QSize(120, 90);
    QTest::newRow("larger before") << QSize(800, 600);
}

void InfoTest::versionWindowHasItsCaptionAndClientSize()
{
    QFETCH(QSize, sizeBefore);

    LocalHttpServer server;
    InfoWindowsFixture start(kEnglish, testAddresses(server.address(LocalHttpServer::kScriptPath)));
    auto* window = start.window<TForm_Panel_Edycji>("Form_Panel_Edycji");
    // Before it is opened the window still has the program's general title; the caption with the
    // version comes with the showing.
    QCOMPARE(window->windowTitle(), Tytul_programu);
    // A fixed size sets the minimum and the maximum, so opening the window has to replace both to
    // reach 327 by 231, from below in one row and from above in the other.
    if (sizeBefore.isValid())
        window->setFixedSize(sizeBefore);

    VersionWindowSeen seen;
    bool shown = false;
    checkVersion(start, [&](TForm_Panel_Edycji* open) {
        seen = {open->windowTitle(), open->size(), open->findChild<QGroupBox*>("GroupBox10")->pos(), open->Tag, {}};
    }, &shown);
    QVERIFY(shown);
    QCOMPARE(seen.caption, "Mod v 1.2.0.2"); // the build's file version, not the script's 12
    QCOMPARE(seen.clientSize, QSize(327, 231));
    QCOMPARE(seen.boxPosition, QPoint(8, 4));
    QCOMPARE(seen.tag, 10);
}

void InfoTest::versionWindowShowsBeforeThePageArrives_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("loading");

    QTest::newRow("polish") << int(kPolish) << "ver_nmb=12&prog=VELINOR&lang=pl" << "Wczytywanie strony";
    QTest::newRow("english") << int(kEnglish) << "ver_nmb=12&prog=VELINOR&lang=en" << "Loading the update page";
    // Only Polish has its own page and loading text; German asks for the English page and is shown
    // the English words.
    QTest::newRow("german") << int(kGerman) << "ver_nmb=12&prog=VELINOR&lang=en" << "Loading the update page";
}

void InfoTest::versionWindowShowsBeforeThePageArrives()
{
    QFETCH(int, language);
    QFETCH(QString, query);
    QFETCH(QString, loading);

    LocalHttpServer server;
    // Without this the page could arrive before the step has read the loading text.
    server.holdReplies = true;
    InfoWindowsFixture start(language, testAddresses(server.address(LocalHttpServer::kScriptPath)));

    QString whileLoading;
    QString arrived;
    bool shown = false;
    checkVersion(start, [&](TForm_Panel_Edycji* open) {
        auto* WebBrowser1 = open->findChild<PageView*>(QStringLiteral("WebBrowser1"));
        QSignalSpy finished(WebBrowser1, &PageView::loadFinished);
        // The request may have come in before the step ran. Waiting for a signal that has already
        // been sent would only run into the timeout, so the list is looked at first.
        if (server.requests.isEmpty())
            QSignalSpy(&server, &LocalHttpServer::requested).wait();
        whileLoading = WebBrowser1->toPlainText();
        server.releaseReplies();
        // If the page does not come in time, arrived stays empty and the check after the window is
        // closed fails.
        if (finished.wait())
            arrived = WebBrowser1->toPlainText();
    }, &shown);
    QVERIFY(shown);
    // The whole list is compared, so a second request in the same showing would fail the test too.
    QCOMPARE(server.requests, QStringList{LocalHttpServer::kScriptPath + '?' + query});
    QVERIFY2(whileLoading.startsWith(loading), qPrintable(whileLoading));
    QVERIFY2(arrived.contains("Mod Velinor 1.2 is the newest version."), qPrintable(arrived));
}

void InfoTest::pageView_data()
{
    QTest::addColumn<QString>("page"); // empty: a port where nothing listens
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("shown");

    QTest::newRow("the script's page") << LocalHttpServer::kScriptPath << int(kEnglish) << true
                                       << "Mod Velinor 1.2 is the newest version.";
    QTest::newRow("missing page") << "/update/gone.php" << int(kEnglish) << false
                                  << "The update server could not be reached.";
    QTest::newRow("closed port") << QString() << int(kEnglish) << false << "The update server could not be reached.";
    QTest::newRow("closed port, polish") << QString() << int(kPolish) << false
                                         << "Nie można połączyć się z serwerem aktualizacji.";
}

void InfoTest::pageView()
{
    QFETCH(QString, page);
    QFETCH(int, language);
    QFETCH(bool, ok);
    QFETCH(QString, shown);

    LocalHttpServer server;
    TextTable Teksty;
    Teksty.Nr_Jezyka = language;
    PageView WebBrowser1(Teksty, nullptr);
    QSignalSpy finished(&WebBrowser1, &PageView::loadFinished);

    WebBrowser1.navigate(QUrl(page.isEmpty() ? LocalHttpServer::closedPortAddress("/") : server.address(page)));
    // navigate has to return before the result is known, in the failing rows too, so that the
    // window can be drawn while the request is under way.
    QVERIFY(finished.isEmpty()); // nothing waited for the reply
    QVERIFY(finished.wait());
    QCOMPARE(finished.first().first().toBool(), ok);
    QVERIFY2(WebBrowser1.toPlainText().startsWith(shown), qPrintable(WebBrowser1.toPlainText()));
    // The check above looks only at the beginning of the text; this one makes sure that these
    // words do not follow further down either.
    QVERIFY(!WebBrowser1.toPlainText().contains("No such page here."));
}

void InfoTest::linkOnThePageOpensInTheSystemBrowser()
{
    LocalHttpServer server;
    TextTable Teksty;
    PageView WebBrowser1(Teksty, nullptr);
    QSignalSpy finished(&WebBrowser1, &PageView::loadFinished);
    WebBrowser1.navigate(QUrl(server.address(LocalHttpServer::kScriptPath)));
    QVERIFY(finished.wait());
    const QString pageBefore = WebBrowser1.toHtml();

    // Has to exist before the click, so that the link is recorded here.
    LinkRecorder links;
    // The click is imitated by sending the view's own signal. The link has no host, so the view
    // has to complete it with the address of the page it shows before passing it on.
    emit WebBrowser1.anchorClicked(QUrl("/download/mod-velinor"));
    QCOMPARE(links.opened, QStringList{server.address("/download/mod-velinor")});
    QCOMPARE(WebBrowser1.toHtml(), pageBefore); // the view stays on its page
}

void InfoTest::okLeavesABlankPageAndTheNextShowingAsksAgain()
{
    LocalHttpServer server;
    server.holdReplies = true;
    InfoWindowsFixture start(kPolish, testAddresses(server.address(LocalHttpServer::kScriptPath)));
    // The same view is used in both showings, so anything left of the first page would be seen in
    // the second.
    auto* WebBrowser1 = start.control<PageView>("Form_Panel_Edycji", "WebBrowser1");

    QStringList pagesSeen;
    for (int showing = 0; showing < 2; ++showing) {
        bool shown = false;
        checkVersion(start, [&](TForm_Panel_Edycji*) {
            QSignalSpy finished(WebBrowser1, &PageView::loadFinished);
            pagesSeen.append(WebBrowser1->toPlainText());
            // The list grows over both showings: it holds no request before the first and one
            // before the second, so a size equal to showing means that this showing's request is
            // still to come.
            if (server.requests.size() == showing)
                QSignalSpy(&server, &LocalHttpServer::requested).wait();
            server.releaseReplies();
            // Holds the next showing's reply back as well, so that its loading text can be read.
            server.holdReplies = true;
            // A failure here leaves only the step. The second text is then missing from pagesSeen,
            // and the comparison at the end fails.
            QVERIFY(finished.wait());
            pagesSeen.append(WebBrowser1->toPlainText());
        }, &shown);
        QVERIFY(shown);
        QCOMPARE(WebBrowser1->toPlainText(), QString()); // OK left it on a blank page
    }
    QCOMPARE(server.requests.size(), 2);
    // Each showing asks anew and shows the page that came, not the one before.
    const QString loading = QStringLiteral("Wczytywanie strony serwera aktualizacji…");
    const QString page = QStringLiteral("Mod Velinor 1.2 is the newest version.\nDownload");
    QCOMPARE(pagesSeen, (QStringList{loading, page, loading, page}));
}
