/*
 * Turns a picture index into an icon drawn from the SVG files in the program's Qt resources.
 */
#include "main/ImageList.h"

namespace velinor {

ImageList::ImageList(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ImageList"));
}

QIcon ImageList::icon(Index index) const
{
    switch (index) {
    case kNewSettings:
        return QIcon(QStringLiteral(":/pictures/action_new.svg"));
    case kOpenSettings:
        return QIcon(QStringLiteral(":/pictures/action_open.svg"));
    case kSaveSettings:
        return QIcon(QStringLiteral(":/pictures/action_save.svg"));
    case kEditorPage:
        return QIcon(QStringLiteral(":/pictures/tab_modules.svg"));
    }
    // A value outside the cases gives a null icon rather than an error.
    return {};
}

} // namespace velinor
