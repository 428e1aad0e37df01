#include "main/window/Pictures.h"

#if defined(VELINOR_PNG_PICTURES)
#include <QLabel>
#include <QPixmap>
#else
#include <QSvgWidget>
#endif

namespace velinor {

QString picturePath(const QString& name)
{
#if defined(VELINOR_PNG_PICTURES)
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
#else
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
#endif
}

QWidget* pictureWidget(const QString& name, QWidget* parent)
{
#if defined(VELINOR_PNG_PICTURES)
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(picturePath(name)));
    picture->setScaledContents(true);
    return picture;
#else
    return new QSvgWidget(picturePath(name), parent);
#endif
}

} // namespace velinor
