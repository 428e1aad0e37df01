#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the system's browser, mail program and the handlers of other schemes (local
// files, network shares, a program's own) while it lives, and keeps what they were asked to
// open.
class LinkRecorder : public QObject {
    Q_OBJECT

public:
    QStringList opened; // fully encoded

    LinkRecorder()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }

    ~LinkRecorder() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

public slots:
    void open(const QUrl& address) { opened.append(address.toString(QUrl::FullyEncoded)); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "smb", "ms-settings"};
};
