#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

// An HTTP server on the loopback address that the test itself runs: the update-check script's
// path answers with a page, every other path with a 404. Replies can be held back, to see
// what the window shows while the page is on its way.
class LocalHttpServer : public QTcpServer {
    Q_OBJECT

public:
    static inline const QString kScriptPath = QStringLiteral("/update/chkupdate.php");

    QByteArray page = "<html><body><p>Mod Velinor 1.2 is the newest version.</p>"
                      "<p><a href=\"/download/mod-velinor\">Download</a></p></body></html>";
    QStringList requests; // request targets, in order
    bool holdReplies = false;

    LocalHttpServer()
    {
        if (!listen(QHostAddress::LocalHost, 0))
            qFatal("the test's HTTP server cannot listen: %s", qPrintable(errorString()));
        connect(this, &QTcpServer::newConnection, this, &LocalHttpServer::takeConnections);
    }

    QString address(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    // An address on a port where nothing listens any more.
    static QString closedPortAddress(const QString& path)
    {
        QTcpServer gone;
        if (!gone.listen(QHostAddress::LocalHost, 0))
            qFatal("no free port for the closed-port case");
        const quint16 port = gone.serverPort();
        gone.close();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    void releaseReplies()
    {
        holdReplies = false;
        for (const auto& [socket, target] : std::exchange(held_, {}))
            if (socket)
                reply(socket, target);
    }

signals:
    void requested(const QString& target);

private:
    void takeConnections()
    {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        }
    }

    void readRequest(QTcpSocket* socket)
    {
        QByteArray& request = partial_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString target = QString::fromLatin1(request.split(' ').value(1));
        partial_.remove(socket);
        requests.append(target);
        emit requested(target);
        if (holdReplies)
            held_.append({socket, target});
        else
            reply(socket, target);
    }

    void reply(QTcpSocket* socket, const QString& target)
    {
        const bool script = target.section(QLatin1Char('?'), 0, 0) == kScriptPath;
        const QByteArray body = script ? page : QByteArray("<html><body><p>No such page here.</p></body></html>");
        socket->write((script ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                      + QByteArray("Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: ")
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket*, QByteArray> partial_;
    QList<std::pair<QPointer<QTcpSocket>, QString>> held_;
};
