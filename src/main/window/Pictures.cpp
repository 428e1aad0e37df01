#include "main/window/Pictures.h"

#include <QShowEvent>

#if defined(VELINOR_PNG_PICTURES)
#include <QLabel>
#include <QPixmap>
#else
#include <QSvgWidget>
#endif

namespace velinor {

namespace {

#if defined(VELINOR_PNG_PICTURES)
using PictureBase = QLabel;
#else
using PictureBase = QSvgWidget;
#endif

// Reads its drawing when it is first shown: the banners of languages not in use, and those
// of windows never opened, cost neither the reading nor the memory.
class Picture : public PictureBase {
public:
    Picture(const QString& path, QWidget* parent) : PictureBase(parent), path(path)
    {
#if defined(VELINOR_PNG_PICTURES)
        setScaledContents(true);
#endif
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!read) {
            read = true;
#if defined(VELINOR_PNG_PICTURES)
            setPixmap(QPixmap(path));
#else
            load(path);
#endif
        }
        PictureBase::showEvent(event);
    }

private:
    const QString path;
    bool read = false;
};

} // namespace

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
    return new Picture(picturePath(name), parent);
}

} // namespace velinor
