#pragma once

#include "info/window/PageFetch.h"

#include <QTextBrowser>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace velinor {

class TextTable;

// A small page view: shows the HTML that an address returns, fetched without blocking the
// window, as text alone, and hands the links on the page to the system's browser. While the
// page loads, and when it cannot be had (no server, or a page too large or too slow), a line
// of text in the user's language says so.
class PageView : public QTextBrowser {
    Q_OBJECT

public:
    PageView(const TextTable& Teksty, QWidget* parent,
             std::chrono::milliseconds timeLimit = PageFetch::kPageTimeLimit);

    // "about:blank" empties the view. A navigation still under way is dropped.
    void navigate(const QUrl& address);

signals:
    void loadFinished(bool ok);

protected:
    // The page is the server's: it may name a file of this computer, a FIFO that never ends
    // or /dev/zero. Nothing that it names is loaded, pictures from the network included.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void showPage(const QByteArray& page, const QByteArray& contentType);
    void showFailure(const QString& reason);
    void openLinkOnPage(const QUrl& link);

    const TextTable& Teksty;
    const std::chrono::milliseconds timeLimit;
    QNetworkAccessManager* network = nullptr; // a child, made for the first page asked for
    std::unique_ptr<PageFetch> fetch; // goes before the children: it drops its reply before the network goes
    QUrl pageAddress;
};

} // namespace velinor
