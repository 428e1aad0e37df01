#pragma once

#include <QtGlobal>

// Things in a folder that are not regular files, for the tests of saves that must keep off them.
// Made with POSIX calls, so Unix only; the tests that use them skip elsewhere.
#ifdef Q_OS_UNIX

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QString>

#include <memory>

#include <sys/stat.h>

enum class FileNode {
    kPipe,          // a FIFO
    kDevice,        // /dev/null, a character device
    kLinkToDevice,  // a symbolic link to /dev/null
    kFolder,
    kSocket,        // a Unix domain socket, listened on while the node lives
};

struct NamedFileNode {
    const char* name;
    FileNode kind;
};

// Each kind, named for the tables of test cases.
inline constexpr NamedFileNode kEveryFileNode[] = {
    {"pipe", FileNode::kPipe},
    {"device", FileNode::kDevice},
    {"link to a device", FileNode::kLinkToDevice},
    {"folder", FileNode::kFolder},
    {"socket", FileNode::kSocket},
};

// The node made at a path in the folder (for kDevice: /dev/null itself), kept while it lives.
class MadeNode {
public:
    MadeNode(FileNode kind, const QString& path) : kind_(kind), path_(kind == FileNode::kDevice ? QStringLiteral("/dev/null") : path)
    {
        switch (kind) {
        case FileNode::kPipe:
            made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
            break;
        case FileNode::kDevice:
            made_ = true;
            break;
        case FileNode::kLinkToDevice:
            made_ = QFile::link(QStringLiteral("/dev/null"), path_);
            break;
        case FileNode::kFolder:
            made_ = QDir().mkdir(path_);
            break;
        case FileNode::kSocket:
            server_ = std::make_unique<QLocalServer>();
            server_->setSocketOptions(QLocalServer::UserAccessOption);
            made_ = server_->listen(path_);
            break;
        }
    }

    ~MadeNode()
    {
        server_.reset();
        if (kind_ == FileNode::kFolder)
            QDir().rmdir(path_);
        else if (kind_ != FileNode::kDevice)
            QFile::remove(path_);
    }

    bool made() const { return made_; }
    const QString& path() const { return path_; }

    // Whether the path still names the node it was made as (through a link, the device).
    bool unchanged() const
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path_).constData(), &status) != 0)
            return false;
        switch (kind_) {
        case FileNode::kPipe:
            return S_ISFIFO(status.st_mode);
        case FileNode::kDevice:
        case FileNode::kLinkToDevice:
            return S_ISCHR(status.st_mode);
        case FileNode::kFolder:
            return S_ISDIR(status.st_mode) && QDir(path_).isEmpty();
        case FileNode::kSocket:
            return S_ISSOCK(status.st_mode);
        }
        return false;
    }

private:
    FileNode kind_;
    QString path_;
    bool made_ = false;
    std::unique_ptr<QLocalServer> server_;
};

#endif
