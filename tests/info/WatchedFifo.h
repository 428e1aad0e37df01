#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO that tells whether anyone opened it for reading. A reader is not left waiting for a
// writer for good: the watch writes a line into it and closes its end, so that the read ends
// and the test can say what went wrong instead of hanging.
class WatchedFifo {
public:
    static constexpr char kLine[] = "read from the FIFO\n";

    explicit WatchedFifo(const QString& path) : path_(path.toLocal8Bit())
    {
        if (mkfifo(path_.constData(), 0600) != 0)
            qFatal("cannot make the FIFO %s", path_.constData());
        watch_ = std::thread([this] { watch(); });
    }

    ~WatchedFifo()
    {
        stop_ = true;
        watch_.join();
    }

    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool openedForReading() const { return opened_; }

private:
    void watch()
    {
        while (!stop_) {
            // The writing end opens without waiting only while someone has the reading end open.
            const int end = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) {
                opened_ = true;
                if (::write(end, kLine, sizeof kLine - 1) < 0)
                    qWarning("the reader of %s left before the line was written", path_.constData());
                ::close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    const QByteArray path_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> opened_ = false;
    std::thread watch_;
};

#endif
