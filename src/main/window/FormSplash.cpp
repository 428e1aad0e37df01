/*
 * Builds the start-up picture: the constructor stacks three language drawings on a white frameless
 * window, centres it on the primary screen, and lets FormCreate hide the ones the language does
 * not need. The main window shows it during start-up, then fades and closes it.
 */
#include "main/window/FormSplash.h"

#include "lang/TextTable.h"
#include "main/window/Pictures.h"

#include <QGuiApplication>
#include <QScreen>

namespace velinor {

namespace {

constexpr int kBorderWidth = 5;
constexpr QSize kPictureSize{452, 401};

QWidget* picture(const char* name, const char* drawing, QWidget* parent)
{
    QWidget* image = pictureWidget(QLatin1String(drawing), parent);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(QRect(QPoint(kBorderWidth, kBorderWidth), kPictureSize));
    return image;
}

} // namespace

TForm_Splash::TForm_Splash(int Nr_Jezyka, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form_Splash"));
    // close() also deletes the window, so a holder needs a guarded pointer such as the main
    // window's QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The border is counted on both sides: 452 + 10 by 401 + 10 gives 462 by 411.
    setFixedSize(kPictureSize + QSize(2 * kBorderWidth, 2 * kBorderWidth));

    Image2 = picture("Image2", "splash_pl", this);
    Image1 = picture("Image1", "splash_en", this);
    Image3 = picture("Image3", "splash_de", this);

    // Comes after setFixedSize(), since rect() must already have the final size for the centring.
    // With no screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate(Nr_Jezyka);
}

void TForm_Splash::FormCreate(int Nr_Jezyka)
{
    // Russian, Czech and Slovak have no picture of their own: all three stay shown and
    // the German one, lying on top, is seen.
    if (Nr_Jezyka != kPolish && Nr_Jezyka != kEnglish && Nr_Jezyka != kGerman)
        return;
    Image2->setVisible(Nr_Jezyka == kPolish);
    Image1->setVisible(Nr_Jezyka == kEnglish);
    Image3->setVisible(Nr_Jezyka == kGerman);
}

} // namespace velinor
