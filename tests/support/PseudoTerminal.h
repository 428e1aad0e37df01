#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal pair: the slave stands in for the cable's device node, the test plays the
// module on the master.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            qFatal("cannot open a pseudo-terminal");
        slavePath_ = QString::fromLocal8Bit(ptsname(master_));
        // Held open so that the master does not hang up between the driver's sessions.
        slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios line{};
        if (slave_ < 0 || tcgetattr(slave_, &line) != 0)
            qFatal("cannot open the pseudo-terminal's slave");
        cfmakeraw(&line);
        tcsetattr(slave_, TCSANOW, &line);
    }
    ~PseudoTerminal() { pull(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    QString slavePath() const { return slavePath_; }

    void send(const QByteArray& bytes)
    {
        if (::write(master_, bytes.constData(), bytes.size()) != bytes.size())
            qFatal("cannot write to the pseudo-terminal");
    }

    // What arrives within `ms`, read until nothing more comes.
    QByteArray receive(int ms = 200)
    {
        QByteArray received;
        pollfd watched{master_, POLLIN, 0};
        while (poll(&watched, 1, ms) == 1 && (watched.revents & POLLIN)) {
            char bytes[256];
            const ssize_t got = ::read(master_, bytes, sizeof bytes);
            if (got <= 0)
                break;
            received.append(bytes, static_cast<int>(got));
        }
        return received;
    }

    // The slave's line settings, as the driver left them.
    termios line() const
    {
        termios settings{};
        tcgetattr(slave_, &settings);
        return settings;
    }

    // The cable pulled: both ends closed, so the driver's side hangs up.
    void pull()
    {
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
        slave_ = master_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};
