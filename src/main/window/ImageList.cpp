/*
 * Builds a new QIcon on each request from the path that picturePath gives for a fixed name, while
 * an index outside the four cases yields a null icon rather than an error.
 */
#include "main/window/ImageList.h"

#include "main/window/Pictures.h"

namespace velinor {

ImageList::ImageList(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ImageList"));
}

QIcon ImageList::icon(Index index) const
{
    switch (index) {
    case kNewSettings:
        return QIcon(picturePath(QStringLiteral("action_new")));
    case kOpenSettings:
        return QIcon(picturePath(QStringLiteral("action_open")));
    case kSaveSettings:
        return QIcon(picturePath(QStringLiteral("action_save")));
    case kEditorPage:
        return QIcon(picturePath(QStringLiteral("tab_modules")));
    }
    return {};
}

} // namespace velinor
