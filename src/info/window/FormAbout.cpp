#include "info/window/FormAbout.h"

#include "info/window/MouseWatch.h"
#include "info/window/OpenLink.h"
#include "info/VersionCheck.h"
#include "lang/OwnTexts.h"
#include "lang/TextTable.h"
#include "main/window/Pictures.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace velinor {

namespace {

constexpr int kBorderWidth = 2;
constexpr QSize kClientSize{658, 315};
constexpr QSize kPictureSize{655, 313};
constexpr QColor kHighlight{180, 220, 70};
constexpr QColor kLinkGrey{128, 128, 128};
constexpr QRect kVersionPlace{476, 276, 170, 16}; // at the right, level with the mail link
// The scroll-bar colour of the program's Iceberg Classico look.
constexpr QColor kScrollBarColour{142, 154, 171};

QWidget* picture(const char* name, const char* drawing, QWidget* panel)
{
    QWidget* image = pictureWidget(QLatin1String(drawing), panel);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(QRect(QPoint(1, 1), kPictureSize)); // inside the panel's bevel
    return image;
}

QFont roboto(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Roboto")});
    font.setPixelSize(pixelSize);
    return font;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TAbout::TAbout(QWidget* owner, const TextTable& Teksty, const MakerAddresses& addresses)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), Teksty(Teksty), addresses(addresses)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About us"));

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setGeometry(QRect(QPoint(kBorderWidth, kBorderWidth), kClientSize));
    setFixedSize(kClientSize.grownBy(QMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth)));

    Image1 = picture("Image1", "about_pl", Panel);
    Image2 = picture("Image2", "about_en", Panel);
    Image3 = picture("Image3", "about_de", Panel);

    // The same captions in every language: addresses are not translated.
    linkLabel("Label6", hostOf(addresses.Adres_WWW_Firmy), 236, &TAbout::Label6Click);
    linkLabel("Label_wsparcie", hostOf(addresses.Adres_WWW_Wsparcia_PL), 256, &TAbout::Label_wsparcieClick);
    linkLabel("Label3", addresses.Adres_Mail_Obslugi, 276, &TAbout::Label3Click);
    createOkBox();

    // Which version this is, for the installer's call to the maker's support.
    Label_wersja = new QLabel(Panel);
    Label_wersja->setObjectName(QStringLiteral("Label_wersja"));
    Label_wersja->setFont(roboto(11));
    setTextColour(Label_wersja, kLinkGrey);
    Label_wersja->setGeometry(kVersionPlace);
    Label_wersja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TAbout::showEvent(QShowEvent* event)
{
    Label_wersja->setText(ownText(OwnText::kVersion, Teksty.Nr_Jezyka).arg(programFileVersion()));
    QDialog::showEvent(event);
}

void TAbout::linkLabel(const char* name, const QString& caption, int top, void (TAbout::*click)())
{
    auto* link = new QLabel(caption, Panel);
    link->setObjectName(QLatin1String(name));
    QFont font = roboto(11);
    font.setUnderline(true);
    link->setFont(font);
    setTextColour(link, kLinkGrey);
    link->setCursor(Qt::PointingHandCursor);
    link->move(18, top);
    link->adjustSize();

    auto* mouse = new MouseWatch(link);
    connect(mouse, &MouseWatch::entered, this, [this, link] { LinkMouseEnter(link); });
    connect(mouse, &MouseWatch::left, this, [this, link] { LinkMouseLeave(link); });
    connect(mouse, &MouseWatch::clicked, this, click);
}

void TAbout::createOkBox()
{
    GroupBox1 = new QGroupBox(Panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(276, 268, 100, 30);
    GroupBox1->setCursor(Qt::PointingHandCursor);
    paintOkBox(kScrollBarColour);

    auto* Label1 = new QLabel(QStringLiteral("OK"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The look's rule for labels in group boxes would make this one dark and thin.
    Label1->setStyleSheet(QStringLiteral("QLabel#Label1 { color: white; font-weight: bold; }"));
    QFont font = roboto(16);
    font.setBold(true);
    Label1->setFont(font);
    Label1->adjustSize();
    Label1->move(GroupBox1->rect().center() - Label1->rect().center());

    // The box counts as entered while the pointer is on its text as well, and is left only
    // when the pointer leaves both: the text's own leaving, back onto the box, is no leaving.
    auto* box = new MouseWatch(GroupBox1);
    connect(box, &MouseWatch::entered, this, &TAbout::GroupBox1MouseEnter);
    connect(box, &MouseWatch::left, this, &TAbout::GroupBox1MouseLeave);
    connect(box, &MouseWatch::clicked, this, &TAbout::Button1Click);
    connect(new MouseWatch(Label1), &MouseWatch::clicked, this, &TAbout::Button1Click);
}

void TAbout::paintOkBox(const QColor& colour)
{
    // The window keeps its own colours: the look's frame and margin of group boxes stay off.
    GroupBox1->setStyleSheet(
        QStringLiteral("QGroupBox#GroupBox1 { background-color: %1; border: none; margin: 0px; padding: 0px; }")
            .arg(colour.name()));
}

void TAbout::GroupBox1MouseEnter()
{
    paintOkBox(kHighlight);
}

void TAbout::GroupBox1MouseLeave()
{
    paintOkBox(kScrollBarColour);
}

void TAbout::LinkMouseEnter(QLabel* link)
{
    setTextColour(link, kHighlight);
}

void TAbout::LinkMouseLeave(QLabel* link)
{
    setTextColour(link, kLinkGrey);
}

void TAbout::Button1Click()
{
    close();
}

void TAbout::Label6Click()
{
    openLink(QUrl(addresses.Adres_WWW_Firmy));
}

void TAbout::Label_wsparcieClick()
{
    openLink(QUrl(supportSite(addresses, Teksty.Nr_Jezyka)));
}

void TAbout::Label3Click()
{
    openLink(mailLink(addresses, Teksty.Nr_Jezyka));
}

} // namespace velinor
