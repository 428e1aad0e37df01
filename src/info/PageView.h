#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

class QNetworkReply;

namespace velinor {

class TextTable;

// A small page view: shows the HTML that an address returns, fetched without blocking the
// window, as text alone, and hands the links on the page to the system's browser. While the page loads,
// and when it cannot be had, a line of text in the user's language says so.
class PageView : public QTextBrowser {
    Q_OBJECT

public:
    PageView(const TextTable& Teksty, QWidget* parent);

    // "about:blank" empties the view. A navigation still under way is dropped.
    void navigate(const QUrl& address);

signals:
    void loadFinished(bool ok);

protected:
    // The page is the server's: it may name a file of this computer, a FIFO that never ends
    // or /dev/zero. Nothing that it names is loaded, pictures from the network included.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void showReply(QNetworkReply* reply);
    void openLinkOnPage(const QUrl& link);

    const TextTable& Teksty;
    QNetworkAccessManager network;
    QPointer<QNetworkReply> pending;
    QUrl pageAddress;
};

} // namespace velinor
