#pragma once

#include "tty/SystemCalls.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <map>
#include <utility>
#include <sys/ioctl.h>

// A USB serial port played without a kernel, every system call written down. The device node
// is made anew at each plug-in, as udev makes it; pulling the cable hangs up whatever was open
// on it, as the kernel does: poll says POLLHUP, every other call fails with EIO.
class RecordedSystem : public velinor::tty::SystemCalls {
public:
    QStringList calls; // "open", "ioctl TIOCMBIC RTS DTR", "tcflush TCIFLUSH", ...
    QByteArray input;  // bytes that came from the module and wait to be read
    int readError = 0; // the next read fails with this, though poll says it may read

    void pull() { plugged_ = false; }
    void plugIn()
    {
        plugged_ = true;
        ++node_;
    }

    qsizetype count(const QString& call) const { return calls.count(call); }
    // The calls that change the modem-control lines.
    QStringList lineChanges() const { return calls.filter(QStringLiteral("ioctl TIOCM")); }

    int open(const char*, int) override
    {
        calls.append(QStringLiteral("open"));
        if (!plugged_)
            return failWith(ENOENT);
        descriptors_[++lastDescriptor_] = node_;
        return lastDescriptor_;
    }

    int close(int descriptor) override
    {
        calls.append(QStringLiteral("close"));
        return descriptors_.erase(descriptor) == 1 ? 0 : failWith(EBADF);
    }

    int flock(int descriptor, int) override
    {
        calls.append(QStringLiteral("flock"));
        return hungUp(descriptor) ? failWith(EIO) : 0;
    }

    int ioctl(int descriptor, unsigned long request, void* argument) override
    {
        QString call = QStringLiteral("ioctl ") + requestName(request);
        if (request == TIOCMBIS || request == TIOCMBIC) {
            const int lines = *static_cast<int*>(argument);
            if (lines & TIOCM_RTS)
                call += QStringLiteral(" RTS");
            if (lines & TIOCM_DTR)
                call += QStringLiteral(" DTR");
        }
        calls.append(call);
        return hungUp(descriptor) ? failWith(EIO) : 0;
    }

    int tcgetattr(int descriptor, termios* line) override
    {
        calls.append(QStringLiteral("tcgetattr"));
        *line = line_;
        return hungUp(descriptor) ? failWith(EIO) : 0;
    }

    int tcsetattr(int descriptor, int, const termios* line) override
    {
        calls.append(QStringLiteral("tcsetattr"));
        if (hungUp(descriptor))
            return failWith(EIO);
        line_ = *line;
        return 0;
    }

    int tcflush(int descriptor, int queue) override
    {
        calls.append(queue == TCIFLUSH ? QStringLiteral("tcflush TCIFLUSH") : QStringLiteral("tcflush TCIOFLUSH"));
        if (hungUp(descriptor))
            return failWith(EIO);
        input.clear();
        return 0;
    }

    int poll(pollfd* watched, nfds_t count, int) override
    {
        calls.append(QStringLiteral("poll"));
        int ready = 0;
        for (nfds_t index = 0; index < count; ++index) {
            pollfd& one = watched[index];
            one.revents = 0;
            if (hungUp(one.fd))
                one.revents = POLLHUP;
            else
                one.revents = short(one.events & (POLLOUT | (input.isEmpty() && readError == 0 ? 0 : POLLIN)));
            ready += one.revents != 0 ? 1 : 0;
        }
        return ready;
    }

    ssize_t read(int descriptor, void* buffer, size_t count) override
    {
        calls.append(QStringLiteral("read"));
        if (hungUp(descriptor))
            return failWith(EIO);
        if (readError != 0)
            return failWith(std::exchange(readError, 0));
        const qsizetype got = std::min<qsizetype>(qsizetype(count), input.size());
        std::copy_n(input.constData(), got, static_cast<char*>(buffer));
        input.remove(0, got);
        return got;
    }

    ssize_t write(int descriptor, const void*, size_t count) override
    {
        calls.append(QStringLiteral("write"));
        return hungUp(descriptor) ? failWith(EIO) : ssize_t(count);
    }

private:
    static int failWith(int error)
    {
        errno = error;
        return -1;
    }

    static QString requestName(unsigned long request)
    {
        switch (request) {
        case TIOCEXCL: return QStringLiteral("TIOCEXCL");
        case TIOCNXCL: return QStringLiteral("TIOCNXCL");
        case TIOCMBIS: return QStringLiteral("TIOCMBIS");
        case TIOCMBIC: return QStringLiteral("TIOCMBIC");
        case TIOCMSET: return QStringLiteral("TIOCMSET");
        default: return QString::number(request, 16);
        }
    }

    // Opened on a node that has since been pulled: the kernel hung it up.
    bool hungUp(int descriptor) const
    {
        const auto open = descriptors_.find(descriptor);
        return open == descriptors_.end() || !plugged_ || open->second != node_;
    }

    bool plugged_ = true;
    int node_ = 1;
    int lastDescriptor_ = 100;
    std::map<int, int> descriptors_; // open descriptor: the node it was opened on
    termios line_{};
};
