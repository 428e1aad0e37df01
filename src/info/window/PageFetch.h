#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace velinor {

// One page asked of a web server, within limits: a reply larger than kPageSizeLimit, or one
// that has not come whole within the time limit, counts as a server not reached. Reading
// stops as soon as the size limit is passed, or as soon as the server announces a larger
// page. Dropping the fetch drops its reply: nothing is signalled after that.
class PageFetch : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kPageSizeLimit = 1024 * 1024;
    // As long as Qt lets a transfer stand still by default.
    static constexpr std::chrono::seconds kPageTimeLimit{30};

    PageFetch(QNetworkAccessManager& network, const QUrl& address, std::chrono::milliseconds timeLimit);
    ~PageFetch() override;

signals:
    void arrived(const QByteArray& page, const QByteArray& contentType);
    void failed(const QString& reason);

private:
    void refuseAnnouncedOversize();
    void takeArrivedBytes();
    void finish();
    void fail(const QString& reason);
    void dropReply();

    QNetworkReply* reply = nullptr;
    QByteArray page;
    QTimer deadline;
};

} // namespace velinor
