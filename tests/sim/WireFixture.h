#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

// How long an answer the module owes may take to come: a hang guard, not a speed limit.
constexpr int kAnswerWaitMs = 5000;
// How long the line is listened to for an answer that must not come; the module answers a
// frame within a few wire-byte times.
constexpr int kSilenceWaitMs = 300;
constexpr int kProcessWaitMs = 10000;

inline bool linkIsThere(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// kesto-sim-wire, started in a temporary directory with its cable end linked there.
class WireProgram {
public:
    ~WireProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kProcessWaitMs);
        }
    }

    QString linkPath() const { return directory_.filePath(QStringLiteral("cable")); }
    QString slavePath() const { return slavePath_; }
    QProcess& process() { return process_; }

    // Starts the program with `arguments`; an empty `module` or `behaviour` leaves its
    // variable unset, and no other KESTO_SIM_ variable is passed on.
    void launch(const QStringList& arguments, const QString& module = {}, const QString& behaviour = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys())
            if (name.startsWith(QLatin1String("KESTO_SIM_")))
                environment.remove(name);
        if (!module.isEmpty())
            environment.insert(QStringLiteral("KESTO_SIM_MODULE"), module);
        if (!behaviour.isEmpty())
            environment.insert(QStringLiteral("KESTO_SIM_BEHAVIOUR"), behaviour);
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(directory_.path());
        process_.start(QStringLiteral(KESTO_SIM_WIRE_PROGRAM), arguments);
    }

    // Starts it on linkPath() and waits for its ready line; false when the line does not
    // come or the link does not lead to the slave it names.
    bool start(const QString& module, const QString& behaviour)
    {
        launch({QStringLiteral("--node"), linkPath()}, module, behaviour);
        const QDeadlineTimer deadline(kProcessWaitMs);
        while (!process_.canReadLine() && process_.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        const QByteArray line = process_.readLine().trimmed();
        if (!line.startsWith("ready "))
            return false;
        slavePath_ = QString::fromLocal8Bit(line.mid(6));
        return QFile::symLinkTarget(linkPath()) == slavePath_;
    }

    // Waits for the program to end by itself: true when it ended well.
    bool endsWell()
    {
        return process_.waitForFinished(kProcessWaitMs) && process_.exitStatus() == QProcess::NormalExit
               && process_.exitCode() == 0;
    }

    // Asks it to end with SIGTERM unless it has ended, and gives what it said on stderr.
    QString stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            process_.waitForFinished(kProcessWaitMs);
        }
        return QString::fromLocal8Bit(process_.readAllStandardError());
    }

private:
    QTemporaryDir directory_;
    QProcess process_;
    QString slavePath_;
};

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
