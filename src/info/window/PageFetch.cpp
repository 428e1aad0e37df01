#include "info/window/PageFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace velinor {

namespace {

QString tooLarge()
{
    return QStringLiteral("The page is larger than 1 MiB.");
}

} // namespace

PageFetch::PageFetch(QNetworkAccessManager& network, const QUrl& address, std::chrono::milliseconds timeLimit)
{
    QNetworkRequest request(address);
    // The size limit counts what arrives, so that must be the page itself and not a
    // compressed form of it that would unpack to many times the limit.
    request.setRawHeader("Accept-Encoding", "identity");
    reply = network.get(request);
    connect(reply, &QNetworkReply::metaDataChanged, this, &PageFetch::refuseAnnouncedOversize);
    connect(reply, &QNetworkReply::readyRead, this, &PageFetch::takeArrivedBytes);
    connect(reply, &QNetworkReply::finished, this, &PageFetch::finish);

    // A whole limit, not one between bytes: a server that sends a byte now and then must
    // not keep the line saying "loading" for good either.
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this, timeLimit] {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeLimit).count();
        fail(QStringLiteral("The page took longer than %1 s.").arg(seconds));
    });
    deadline.start(timeLimit);
}

PageFetch::~PageFetch()
{
    dropReply();
}

void PageFetch::refuseAnnouncedOversize()
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > kPageSizeLimit)
        fail(tooLarge());
}

void PageFetch::takeArrivedBytes()
{
    // Never more than one byte past the limit, whatever the reply holds.
    page += reply->read(kPageSizeLimit + 1 - page.size());
    if (page.size() > kPageSizeLimit)
        fail(tooLarge());
}

void PageFetch::finish()
{
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    takeArrivedBytes();
    if (!reply)
        return; // too large
    const QByteArray contentType = reply->rawHeader("Content-Type");
    dropReply();
    emit arrived(page, contentType);
}

void PageFetch::fail(const QString& reason)
{
    dropReply();
    page.clear();
    emit failed(reason);
}

void PageFetch::dropReply()
{
    deadline.stop();
    if (!reply)
        return;
    // Cut loose first: an aborted reply finishes at once, and that must not count.
    QNetworkReply* dropped = std::exchange(reply, nullptr);
    dropped->disconnect(this);
    dropped->abort();
    dropped->deleteLater();
}

} // namespace velinor
