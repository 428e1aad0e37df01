#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

// An HTTP server on the loopback address that the test itself runs: the update-check script's
// path answers with a page, every other path with a 404. Replies can be held back, to see
// what the window shows while the page is on its way, and the page can come in the ways a
// broken or hostile server sends it.
class LocalHttpServer : public QTcpServer {
    Q_OBJECT

public:
    static inline const QString kScriptPath = QStringLiteral("/update/chkupdate.php");

    // How the script's page travels.
    enum class Delivery {
        Whole,         // announced by its length, then closed
        WithoutLength, // the end of the connection marks the end of the page
        HeadersOnly,   // its length is announced, and then nothing comes
        Endless,       // sent again and again, with no length, until the client hangs up
        Trickle,       // one byte at a time, forever, each soon after the one before
    };

    QByteArray page = "<html><body><p>Mod Velinor 1.2 is the newest version.</p>"
                      "<p><a href=\"/download/mod-velinor\">Download</a></p></body></html>";
    QByteArray contentType = "text/html; charset=utf-8"; // empty: no Content-Type header
    Delivery delivery = Delivery::Whole;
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
    static constexpr int kStreamPauseMs = 10;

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
        if (!script) {
            sendWhole(socket, "HTTP/1.1 404 Not Found\r\nContent-Type: text/html; charset=utf-8\r\n",
                      "<html><body><p>No such page here.</p></body></html>");
            return;
        }
        QByteArray head = "HTTP/1.1 200 OK\r\n";
        if (!contentType.isEmpty())
            head += "Content-Type: " + contentType + "\r\n";
        switch (delivery) {
        case Delivery::Whole:
            sendWhole(socket, head, page);
            return;
        case Delivery::WithoutLength:
            socket->write(head + "Connection: close\r\n\r\n" + page);
            socket->disconnectFromHost();
            return;
        case Delivery::HeadersOnly:
            socket->write(head + "Content-Length: " + QByteArray::number(page.size()) + "\r\n\r\n");
            return;
        case Delivery::Endless:
            socket->write(head + "Connection: close\r\n\r\n");
            stream(socket, [this](QTcpSocket* open) { open->write(page); });
            return;
        case Delivery::Trickle:
            socket->write(head + "Connection: close\r\n\r\n");
            stream(socket, [this, sent = qsizetype(0)](QTcpSocket* open) mutable {
                open->write(page.mid(sent++ % page.size(), 1));
            });
            return;
        }
    }

    static void sendWhole(QTcpSocket* socket, const QByteArray& head, const QByteArray& body)
    {
        socket->write(head + "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                      + body);
        socket->disconnectFromHost();
    }

    // Sends more for as long as the connection lasts; the timer goes with the socket.
    template <typename Send>
    static void stream(QTcpSocket* socket, Send send)
    {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, send]() mutable { send(socket); });
        timer->start(kStreamPauseMs);
    }

    QHash<QTcpSocket*, QByteArray> partial_;
    QList<std::pair<QPointer<QTcpSocket>, QString>> held_;
};
