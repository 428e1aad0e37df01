/*
 * Fetches one page at a time and shows it, or a line of text in its place. navigate starts a
 * PageFetch, which answers through showPage or showFailure, and both end with loadFinished.
 * Emptying the view emits no loadFinished. A clicked link leaves the view as it is and goes to
 * openLink.
 */
#include "info/window/PageView.h"

#include "info/window/OpenLink.h"
#include "info/PageDecoding.h"
#include "lang/TextTable.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QTextDocument>

namespace velinor {

namespace {

const QUrl kBlankPage(QStringLiteral("about:blank"));

// The update script speaks Polish and English only, and so do these lines.
QString loadingLine(int Nr_Jezyka)
{
    return Nr_Jezyka == kPolish ? QStringLiteral("Wczytywanie strony serwera aktualizacji…")
                                : QStringLiteral("Loading the update page…");
}

QString unreachableLine(int Nr_Jezyka)
{
    return Nr_Jezyka == kPolish ? QStringLiteral("Nie można połączyć się z serwerem aktualizacji.")
                                : QStringLiteral("The update server could not be reached.");
}

} // namespace

PageView::PageView(const TextTable& Teksty, QWidget* parent, std::chrono::milliseconds timeLimit)
    : QTextBrowser(parent), Teksty(Teksty), timeLimit(timeLimit)
{
    // The browser would otherwise load a clicked link into itself; anchorClicked is still emitted.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::openLinkOnPage);
}

void PageView::navigate(const QUrl& address)
{
    // This comes first, so that a late answer for the former address cannot overwrite what is
    // shown for the new one.
    fetch.reset();
    pageAddress = address;
    if (address == kBlankPage) {
        clear();
        return;
    }
    setPlainText(loadingLine(Teksty.Nr_Jezyka));
    if (!network)
        network = new QNetworkAccessManager(this);
    fetch = std::make_unique<PageFetch>(*network, address, timeLimit);
    connect(fetch.get(), &PageFetch::arrived, this, &PageView::showPage);
    connect(fetch.get(), &PageFetch::failed, this, &PageView::showFailure);
}

void PageView::showPage(const QByteArray& page, const QByteArray& contentType)
{
    setHtml(decodedPage(page, contentType));
    emit loadFinished(true);
}

void PageView::showFailure(const QString& reason)
{
    setPlainText(unreachableLine(Teksty.Nr_Jezyka) + QLatin1Char('\n') + reason);
    emit loadFinished(false);
}

QVariant PageView::loadResource(int type, const QUrl&)
{
    // Never null: for a null answer the document reads a local file itself, and so does the
    // picture painter for anything that is not a picture.
    if (type == QTextDocument::ImageResource) {
        // One transparent pixel counts as a picture and shows nothing.
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray();
}

void PageView::openLinkOnPage(const QUrl& link)
{
    // A relative link has no scheme, and openLink would refuse it; resolved against the page's
    // address it becomes whole.
    openLink(pageAddress.resolved(link));
}

} // namespace velinor
