#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <unistd.h>

// Standard error of the whole process sent to a file while this lives: what a driver library
// tells a user who started the program from a terminal.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        if (!file_.open())
            qFatal("cannot open a file for standard error");
        saved_ = dup(STDERR_FILENO);
        if (saved_ < 0 || dup2(file_.handle(), STDERR_FILENO) < 0)
            qFatal("cannot send standard error to a file");
    }
    ~StandardErrorCapture()
    {
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    QByteArray text()
    {
        file_.seek(0);
        return file_.readAll();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};
