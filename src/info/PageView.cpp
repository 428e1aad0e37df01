#include "info/PageView.h"

#include "info/OpenLink.h"
#include "info/PageDecoding.h"
#include "lang/TextTable.h"

#include <QImage>
#include <QNetworkReply>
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

PageView::PageView(const TextTable& Teksty, QWidget* parent) : QTextBrowser(parent), Teksty(Teksty)
{
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::openLinkOnPage);
    // A server that accepts the connection and then says nothing must not leave the line
    // saying "loading" for good.
    network.setTransferTimeout();
}

void PageView::navigate(const QUrl& address)
{
    // Taken out of pending first: an aborted reply finishes at once and must not be shown.
    if (QNetworkReply* dropped = pending.data()) {
        pending = nullptr;
        dropped->abort();
    }
    pageAddress = address;
    if (address == kBlankPage) {
        clear();
        return;
    }
    setPlainText(loadingLine(Teksty.Nr_Jezyka));
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { showReply(reply); });
}

void PageView::showReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != pending)
        return;
    pending = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        setPlainText(unreachableLine(Teksty.Nr_Jezyka) + QLatin1Char('\n') + reply->errorString());
        emit loadFinished(false);
        return;
    }
    setHtml(decodedPage(reply->readAll(), reply->rawHeader("Content-Type")));
    emit loadFinished(true);
}

QVariant PageView::loadResource(int type, const QUrl&)
{
    // Never null: for a null answer the document reads a local file itself, and so does the
    // picture painter for anything that is not a picture.
    if (type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray();
}

void PageView::openLinkOnPage(const QUrl& link)
{
    openLink(pageAddress.resolved(link));
}

} // namespace velinor
