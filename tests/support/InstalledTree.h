#pragma once

#include <QDir>
#include <QTemporaryDir>

// The folders of an installed program laid out in a scratch folder: its bin folder, and the
// driver folder where the installation puts it.
class InstalledTree {
public:
    InstalledTree()
    {
        if (!QDir(root_.path()).mkpath(QStringLiteral(INSTALL_BINDIR))
            || !QDir(root_.path()).mkpath(QStringLiteral(DRIVER_INSTALL_DIR)))
            qFatal("cannot lay out the installed tree of the test");
    }

    QString programFolder() const { return root_.filePath(QStringLiteral(INSTALL_BINDIR)); }

private:
    QTemporaryDir root_;
};
