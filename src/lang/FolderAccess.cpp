#include "lang/FolderAccess.h"

#include <QFileInfo>

#if defined(Q_OS_WIN)
// Qt looks at NTFS access rights only while this counter is above zero (Qt 6.4; later
// versions wrap it in QNtfsPermissionCheckGuard).
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace velinor {

namespace {

bool isWritable(const QString& path, bool wantFolder)
{
#if defined(Q_OS_WIN)
    ++qt_ntfs_permission_lookup;
#endif
    const QFileInfo info(path);
    const bool writable = info.exists() && info.isDir() == wantFolder && info.isWritable();
#if defined(Q_OS_WIN)
    --qt_ntfs_permission_lookup;
#endif
    return writable;
}

} // namespace

bool canCreateFilesIn(const QString& folder)
{
    return isWritable(folder, true);
}

bool canWriteFile(const QString& path)
{
    return isWritable(path, false);
}

} // namespace velinor
