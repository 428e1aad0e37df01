#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

// How long the program may take to start or to end: a hang guard.
constexpr int kProcessWaitMs = 10000;

// Whether a link (or anything) is at `path`; the link itself, not what it leads to.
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
    // A further KESTO_SIM_ variable for the starts to come (KESTO_SIM_STATE, KESTO_SIM_TRACE).
    void setVariable(const QString& name, const QString& value) { variables_.insert(name, value); }

    // Starts the program with `arguments`; an empty `module` or `behaviour` leaves its
    // variable unset, and no other KESTO_SIM_ variable is passed on but those set here.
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
        for (auto variable = variables_.begin(); variable != variables_.end(); ++variable)
            environment.insert(variable.key(), variable.value());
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
    QHash<QString, QString> variables_;
};
