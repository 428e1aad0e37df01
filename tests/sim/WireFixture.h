#pragma once

#include "WireProgram.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// How long an answer the module owes may take to come: a hang guard, not a speed limit.
constexpr int kAnswerWaitMs = 5000;
// How long the line is listened to for an answer that must not come; the module answers a
// frame within a few wire-byte times.
constexpr int kSilenceWaitMs = 300;

// The cable's end as a serial driver opens it: no controlling terminal, raw 8N1 at 9600
// baud, whatever was left in the queues thrown away. Every read is bounded by poll().
class DriverEnd {
public:
    DriverEnd() = default;
    DriverEnd(const DriverEnd&) = delete;
    DriverEnd& operator=(const DriverEnd&) = delete;
    ~DriverEnd() { close(); }

    bool open(const QString& path)
    {
        close();
        descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY);
        if (descriptor_ < 0)
            return false;
        termios settings{};
        if (::tcgetattr(descriptor_, &settings) != 0)
            return false;
        ::cfmakeraw(&settings);
        settings.c_cflag |= CLOCAL | CREAD;
        ::cfsetispeed(&settings, B9600);
        ::cfsetospeed(&settings, B9600);
        return ::tcsetattr(descriptor_, TCSANOW, &settings) == 0 && ::tcflush(descriptor_, TCIOFLUSH) == 0;
    }

    void close()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
    }

    bool send(const QByteArray& bytes)
    {
        return ::write(descriptor_, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // What arrives within `waitMs`, up to `count` bytes.
    QByteArray receive(int count, int waitMs)
    {
        QByteArray got;
        const QDeadlineTimer deadline(waitMs);
        while (got.size() < count) {
            const short events = waitFor(POLLIN, deadline);
            if ((events & POLLIN) == 0)
                break;
            char buffer[64];
            const qsizetype wanted = std::min<qsizetype>(sizeof buffer, count - got.size());
            const ssize_t read = ::read(descriptor_, buffer, size_t(wanted));
            if (read <= 0)
                break;
            got.append(buffer, read);
        }
        return got;
    }

    // Whether bytes are waiting to be read within `waitMs`; none is taken.
    bool hasInput(int waitMs) { return (waitFor(POLLIN, QDeadlineTimer(waitMs)) & POLLIN) != 0; }

    // Whether the far end hangs up within `waitMs`.
    bool seesHangUp(int waitMs) { return (waitFor(0, QDeadlineTimer(waitMs)) & POLLHUP) != 0; }

private:
    short waitFor(short events, const QDeadlineTimer& deadline)
    {
        pollfd end{descriptor_, events, 0};
        if (::poll(&end, 1, int(deadline.remainingTime())) <= 0)
            return 0;
        return end.revents;
    }

    int descriptor_ = -1;
};
