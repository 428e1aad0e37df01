/*
 * Each case starts an HTTP server on this computer, sets the page and the way it is delivered, and
 * lets a PageView load it through the event loop. The cases then check what the view did with it:
 * that it took nothing from local files, gave up on replies too large or too slow, handed on only
 * links with web or mail schemes, and decoded the text by the right character set. The server must
 * be configured before navigate, because it builds its reply from its fields once the request has
 * arrived.
 */
#include "InfoTest.h"
#include "LinkRecorder.h"
#include "LocalHttpServer.h"
#include "WatchedFifo.h"

#include "info/window/PageView.h"
#include "lang/TextTable.h"

#include <QtTest>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <chrono>
#include <memory>

using namespace velinor;

namespace {

using Delivery = LocalHttpServer::Delivery;

constexpr int kMiB = 1024 * 1024;
// Short, so that the cases of a slow server end soon; the ones of a large page end long before.
constexpr std::chrono::seconds kTestTimeLimit{3};
// Only an upper bound: the waits return as soon as loadFinished comes, so a passing case doesn't
// take this long.
constexpr int kWaitMs = 30000; // far beyond the time limit, for a loaded machine

const QString kUnreachable = QStringLiteral("The update server could not be reached.\n");

// Loads the script's page and returns the flag that loadFinished carries, or false when the signal
// doesn't come within kWaitMs. The spy is connected before navigate so that no signal is missed.
// wait counts only signals that arrive while it runs, so the load has to finish from the event
// loop and not inside navigate.
bool loadedWell(PageView& view, const LocalHttpServer& server)
{
    QSignalSpy finished(&view, &PageView::loadFinished);
    view.navigate(QUrl(server.address(LocalHttpServer::kScriptPath)));
    return finished.wait(kWaitMs) && finished.first().first().toBool();
}

// A page of exactly `size` bytes that shows one word, the rest a comment.
QByteArray paddedPage(const QByteArray& word, qsizetype size)
{
    const QByteArray start = "<html><body><p>" + word + "</p><!--";
    const QByteArray end = "--></body></html>";
    // The filler makes up what the markup leaves over. For "Fits" at 1 MiB, start is 27 bytes and
    // end is 17, so 1048576 - 44 = 1048532 bytes of 'x'. The size must be at least that of the
    // markup, or the page comes out longer than asked.
    return start + QByteArray(size - start.size() - end.size(), 'x') + end;
}

// The cases recognise the local picture by this size, so a placeholder drawn for a picture that
// was not loaded must not have the same one.
const QSize kLocalPictureSize(40, 30);

// The size of the picture that a resource holds; none when it holds none.
QSize pictureSize(const QVariant& resource)
{
    // A document can keep a picture as either type, so both are asked. Anything else gives an
    // invalid QSize, which never equals kLocalPictureSize.
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().size();
    if (resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>().size();
    return {};
}

// The size that the view gives the page's first picture, as the painter finds it; none when
// the page has no picture.
QSize pictureSizeShown(QTextDocument* document)
{
    // Text is stored as blocks made of fragments, and a picture is a fragment whose character
    // format is an image format. The search stops at the first one and asks the layout's image
    // handler for its size, which is the size used when the page is drawn.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                return document->documentLayout()
                    ->handlerForObject(QTextFormat::ImageObject)
                    ->intrinsicSize(document, fragment.fragment().position(), format)
                    .toSize();
        }
    }
    return {};
}

} // namespace

void InfoTest::pageReadsNothingOfThisComputer_data()
{
    QTest::addColumn<QString>("html");     // %1: the address of the local thing
    QTest::addColumn<QString>("local");    // "picture", "style sheet", "fifo" or "zero"
    QTest::addColumn<bool>("fileAddress"); // named by a file: address rather than its path
    QTest::addColumn<int>("resourceType");

    const QString picture = QStringLiteral("<html><body><p>Page</p><p><img src=\"%1\"></p></body></html>");
    const QString styleSheet =
        QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body><p>Page</p></body></html>");
    const int image = QTextDocument::ImageResource;
    const int style = QTextDocument::StyleSheetResource;

    QTest::newRow("picture by path") << picture << "picture" << false << image;
    QTest::newRow("picture by file address") << picture << "picture" << true << image;
    // A background is no fragment of the text, so pictureSizeShown finds nothing in this row and
    // the check of the loaded resource has to catch a picture that was read.
    QTest::newRow("background picture") << "<html><body background=\"%1\"><p>Page</p></body></html>" << "picture"
                                        << false << image;
    // The file is no picture, but its bytes would still show up in the resource if it were read.
    QTest::newRow("text file as a picture") << picture << "style sheet" << false << image;
    QTest::newRow("style sheet link") << styleSheet << "style sheet" << false << style;
    QTest::newRow("imported style sheet")
        << "<html><head><style>@import url(%1);</style></head><body><p>Page</p></body></html>" << "style sheet"
        << false << style;
    QTest::newRow("picture from a FIFO") << picture << "fifo" << false << image;
    // Reading /dev/zero never reaches an end, so a view that tried to read it whole would hang or
    // run out of memory instead of failing a comparison.
    QTest::newRow("picture from /dev/zero") << picture << "zero" << false << image;
    QTest::newRow("style sheet from /dev/zero") << styleSheet << "zero" << false << style;
}

void InfoTest::pageReadsNothingOfThisComputer()
{
    QFETCH(QString, html);
    QFETCH(QString, local);
    QFETCH(bool, fileAddress);
    QFETCH(int, resourceType);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    if (local == "picture") {
        path = folder.filePath("secret.png");
        QImage secret(kLocalPictureSize, QImage::Format_RGB32);
        secret.fill(Qt::red);
        QVERIFY(secret.save(path));
    } else if (local == "style sheet") {
        path = folder.filePath("secret.css");
        QFile secret(path);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        QVERIFY(secret.write("p { color: #ab1234 } /* secret of this computer */\n") > 0);
        // Closing flushes the text to disk before the page that names the file is loaded;
        // otherwise an empty file could pass unnoticed.
        secret.close();
    }
#ifdef Q_OS_UNIX
    std::unique_ptr<WatchedFifo> fifo;
    if (local == "fifo") {
        path = folder.filePath("fifo");
        fifo = std::make_unique<WatchedFifo>(path);
    } else if (local == "zero") {
        path = "/dev/zero";
    }
#endif
    // Outside Unix the "fifo" and "zero" rows leave the path empty, and they are skipped rather
    // than run with a page that names nothing.
    if (path.isEmpty())
        QSKIP("FIFOs and /dev/zero are Unix things");
    const QString address = fileAddress ? QUrl::fromLocalFile(path).toString() : path;

    LocalHttpServer server;
    server.page = html.arg(address).toUtf8();
    TextTable Teksty;
    PageView WebBrowser1(Teksty, nullptr);
    WebBrowser1.resize(300, 150);
    WebBrowser1.show();
    QVERIFY(loadedWell(WebBrowser1, server));
    QVERIFY(WebBrowser1.toPlainText().startsWith("Page"));

    // Laid out whole, as when the page is scrolled through, which asks for all it names.
    QTextDocument* document = WebBrowser1.document();
    // Asking for the size forces the layout of the whole document, and processEvents then delivers
    // whatever that layout has queued.
    document->size();
    QCoreApplication::processEvents();
    // resource returns what the document has cached and otherwise tries to load it, so this also
    // asks for the local address directly, even if the layout never did.
    const QVariant loaded = document->resource(resourceType, QUrl(address));
    QVERIFY2(loaded.toByteArray().isEmpty(), loaded.toByteArray().left(80).constData());
    // A decoded picture gives no bytes in the check above, so it is looked for by its size, both
    // in the resource and in the layout.
    QVERIFY(pictureSize(loaded) != kLocalPictureSize);
    QVERIFY(pictureSizeShown(document) != kLocalPictureSize);
#ifdef Q_OS_UNIX
    // Opening the FIFO would already be an access, even if no byte came out of it.
    if (fifo)
        QVERIFY(!fifo->openedForReading());
#endif
}

void InfoTest::oversizedOrEndlessReplyCountsAsNotReached_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("shown"); // how the view's text starts

    const QString tooLarge = kUnreachable + "The page is larger than 1 MiB.";
    // The seconds named here must match kTestTimeLimit, which the view is given below.
    const QString tooSlow = kUnreachable + "The page took longer than 3 s.";
    // At 64 KiB a chunk, 16 chunks make exactly 1 MiB and the 17th goes over. With a 10 ms pause
    // between chunks, the size limit is met long before the 3 s are up.
    const QByteArray chunk(64 * 1024, 'x');

    // The limit itself is still allowed: 1048576 bytes load, and one byte more is refused.
    QTest::newRow("exactly 1 MiB") << int(Delivery::Whole) << paddedPage("Fits", kMiB) << true << "Fits";
    QTest::newRow("exactly 1 MiB, no length") << int(Delivery::WithoutLength) << paddedPage("Fits", kMiB) << true
                                              << "Fits";
    QTest::newRow("1 MiB and a byte") << int(Delivery::Whole) << paddedPage("Big", kMiB + 1) << false << tooLarge;
    QTest::newRow("1 MiB and a byte, no length") << int(Delivery::WithoutLength) << paddedPage("Big", kMiB + 1)
                                                 << false << tooLarge;
    // Refused on its announced length: nothing of it has to come.
    QTest::newRow("announced over 1 MiB") << int(Delivery::HeadersOnly) << paddedPage("Big", 2 * kMiB) << false
                                          << tooLarge;
    QTest::newRow("endless") << int(Delivery::Endless) << chunk << false << tooLarge;
    // The announced length is only 11 bytes, so the size check has no objection and the time limit
    // has to end the wait.
    QTest::newRow("never comes") << int(Delivery::HeadersOnly) << QByteArray("<p>Late</p>") << false << tooSlow;
    // One byte every 10 ms makes about 300 bytes in 3 s, far below 1 MiB. As data keeps coming, a
    // timeout that starts again with each byte would never fire; the limit has to cover the whole
    // load.
    QTest::newRow("trickles") << int(Delivery::Trickle) << QByteArray("<p>Slow</p>") << false << tooSlow;
}

void InfoTest::oversizedOrEndlessReplyCountsAsNotReached()
{
    QFETCH(int, delivery);
    QFETCH(QByteArray, page);
    QFETCH(bool, ok);
    QFETCH(QString, shown);

    LocalHttpServer server;
    server.delivery = Delivery(delivery);
    server.page = page;
    TextTable Teksty;
    PageView WebBrowser1(Teksty, nullptr, kTestTimeLimit);
    QSignalSpy finished(&WebBrowser1, &PageView::loadFinished);

    WebBrowser1.navigate(QUrl(server.address(LocalHttpServer::kScriptPath)));
    QVERIFY(finished.wait(kWaitMs));
    QCOMPARE(finished.first().first().toBool(), ok);
    // Only the start is compared, as the rest of the text may vary; on failure the first 200
    // characters are printed.
    QVERIFY2(WebBrowser1.toPlainText().startsWith(shown), qPrintable(WebBrowser1.toPlainText().left(200)));
}

void InfoTest::onlyWebAndMailLinksLeaveTheProgram_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("handedOn");

    QTest::newRow("https") << "https://www.maker.example/download" << true;
    QTest::newRow("http") << "http://www.maker.example/" << true;
    QTest::newRow("mail") << "mailto:obsluga@maker.example" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    // QUrl turns the scheme into lower case when it parses, so this must be refused just like the
    // row before.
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

    // From here until the end of the case the recorder receives what QDesktopServices is asked to
    // open for its schemes, so no real browser or mail program starts.
    LinkRecorder links;
    const QUrl clicked(link);
    // A refused link must be reported: the case fails if the announced warning doesn't come. The
    // address is escaped because its dots and other signs would otherwise act as pattern
    // characters.
    if (!handedOn)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Mod Velinor: .*"
                                                              + QRegularExpression::escape(clicked.toString())));
    // Any other warning with text in it fails the case, so a link that is handed on must cause
    // none. The message announced above is exempt.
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
    // This differs from the windows-1250 bytes in three places, b6, b1 and bc against 9c, b9 and
    // 9f, so taking one set for the other fails the comparison.
    const QByteArray iso8859_2 = QByteArray::fromHex("5a61bff3b3e62067eab66cb1206a61bcf1");
    const QByteArray utf8 = QByteArray::fromHex("5a61c5bcc3b3c582c4872067c499c59b6cc485206a61c5bac584");
    const auto page = [](const QByteArray& head, const QByteArray& text) {
        return "<html><head>" + head + "</head><body><p>" + text + "</p></body></html>";
    };
    const QByteArray meta1250 = "<meta charset=\"windows-1250\">";
    const QByteArray metaHttpEquiv8859_2 =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">";

    QTest::newRow("header windows-1250") << QByteArray("text/html; charset=windows-1250") << page({}, windows1250);
    // Upper case, quotes and no space after the semicolon: the header's charset must be found in
    // this spelling too.
    QTest::newRow("header iso-8859-2") << QByteArray("text/html;charset=\"ISO-8859-2\"") << page({}, iso8859_2);
    QTest::newRow("header latin2") << QByteArray("text/html; charset=latin2") << page({}, iso8859_2);
    QTest::newRow("meta charset only") << QByteArray("text/html") << page(meta1250, windows1250);
    // The slash stands right behind the unquoted value and must not be taken as part of the
    // character set's name.
    QTest::newRow("meta unquoted, closed") << QByteArray("text/html")
                                           << page("<meta charset=windows-1250/>", windows1250);
    QTest::newRow("meta http-equiv only") << QByteArray() << page(metaHttpEquiv8859_2, iso8859_2);
    // The two disagree on purpose, and the bytes follow the header, so trusting the meta element
    // would show wrong letters.
    QTest::newRow("header wins over meta") << QByteArray("text/html; charset=iso-8859-2")
                                           << page(meta1250, iso8859_2);
    // A name that can't be decoded must not end the search; the meta element is still asked.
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
