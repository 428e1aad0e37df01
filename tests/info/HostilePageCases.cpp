#include "InfoTest.h"
#include "LinkRecorder.h"
#include "LocalHttpServer.h"

#include "info/PageView.h"
#include "lang/TextTable.h"

#include <QtTest>

using namespace velinor;

namespace {

constexpr int kWaitMs = 30000; // for a loaded machine

bool loadedWell(PageView& view, const LocalHttpServer& server)
{
    QSignalSpy finished(&view, &PageView::loadFinished);
    view.navigate(QUrl(server.address(LocalHttpServer::kScriptPath)));
    return finished.wait(kWaitMs) && finished.first().first().toBool();
}

} // namespace

void InfoTest::onlyWebAndMailLinksLeaveTheProgram_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("handedOn");

    QTest::newRow("https") << "https://www.maker.example/download" << true;
    QTest::newRow("http") << "http://www.maker.example/" << true;
    QTest::newRow("mail") << "mailto:obsluga@maker.example" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("local file, capitals") << "FILE:///etc/passwd" << false;
    QTest::newRow("network share") << "smb://server/share/setup.exe" << false;
    QTest::newRow("a program's own scheme") << "ms-settings:network" << false;
}

void InfoTest::onlyWebAndMailLinksLeaveTheProgram()
{
    QFETCH(QString, link);
    QFETCH(bool, handedOn);

    LocalHttpServer server;
    TextTable Teksty;
    PageView WebBrowser1(Teksty, nullptr);
    QVERIFY(loadedWell(WebBrowser1, server));

    LinkRecorder links;
    const QUrl clicked(link);
    if (!handedOn)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Mod Velinor: .*"
                                                              + QRegularExpression::escape(clicked.toString())));
    QTest::failOnWarning(QRegularExpression("."));
    emit WebBrowser1.anchorClicked(clicked);
    QCOMPARE(links.opened, handedOn ? QStringList{clicked.toString(QUrl::FullyEncoded)} : QStringList{});
}

void InfoTest::pageShowsTheLettersOfItsCharacterSet_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("page");

    // "Zażółć gęślą jaźń" in each character set.
    const QByteArray windows1250 = QByteArray::fromHex("5a61bff3b3e62067ea9c6cb9206a619ff1");
    const QByteArray iso8859_2 = QByteArray::fromHex("5a61bff3b3e62067eab66cb1206a61bcf1");
    const QByteArray utf8 = QByteArray::fromHex("5a61c5bcc3b3c582c4872067c499c59b6cc485206a61c5bac584");
    const auto page = [](const QByteArray& head, const QByteArray& text) {
        return "<html><head>" + head + "</head><body><p>" + text + "</p></body></html>";
    };
    const QByteArray meta1250 = "<meta charset=\"windows-1250\">";
    const QByteArray metaHttpEquiv8859_2 =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">";

    QTest::newRow("header windows-1250") << QByteArray("text/html; charset=windows-1250") << page({}, windows1250);
    QTest::newRow("header iso-8859-2") << QByteArray("text/html;charset=\"ISO-8859-2\"") << page({}, iso8859_2);
    QTest::newRow("header latin2") << QByteArray("text/html; charset=latin2") << page({}, iso8859_2);
    QTest::newRow("meta charset only") << QByteArray("text/html") << page(meta1250, windows1250);
    QTest::newRow("meta unquoted, closed") << QByteArray("text/html")
                                           << page("<meta charset=windows-1250/>", windows1250);
    QTest::newRow("meta http-equiv only") << QByteArray() << page(metaHttpEquiv8859_2, iso8859_2);
    QTest::newRow("header wins over meta") << QByteArray("text/html; charset=iso-8859-2")
                                           << page(meta1250, iso8859_2);
    QTest::newRow("unknown header charset, meta") << QByteArray("text/html; charset=x-unknown")
                                                  << page(meta1250, windows1250);
    QTest::newRow("utf-8 by default") << QByteArray("text/html") << page({}, utf8);
}

void InfoTest::pageShowsTheLettersOfItsCharacterSet()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, page);

    LocalHttpServer server;
    server.contentType = contentType;
    server.page = page;
    TextTable Teksty;
    PageView WebBrowser1(Teksty, nullptr);
    QVERIFY(loadedWell(WebBrowser1, server));
    QCOMPARE(WebBrowser1.toPlainText(), QStringLiteral("Zażółć gęślą jaźń"));
}
