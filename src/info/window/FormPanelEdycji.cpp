/*
 * Loads the update-check page into an embedded page view whenever the program shows the window
 * with Tag set to the version-check box. Tag therefore has to be set before the showing, since
 * showEvent leads to FormShow, which reads it. The OK button empties the view and then closes the
 * window.
 */
#include "info/window/FormPanelEdycji.h"

#include "info/window/PageView.h"
#include "info/VersionCheck.h"
#include "lang/window/ProgramTitle.h"
#include "lang/TextTable.h"

#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace velinor {

namespace {

// Must agree with the digits in the object name GroupBox10: the code that sets Tag finds the box
// by the same number.
constexpr int kVersionCheckBox = 10;

QGroupBox* groupBox(const char* name, const QRect& geometry, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

} // namespace

TForm_Panel_Edycji::TForm_Panel_Edycji(QWidget* owner, const TextTable& Teksty, const QString& Adres_Aktualizacji)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint),
      Teksty(Teksty),
      Adres_Aktualizacji(Adres_Aktualizacji)
{
    setObjectName(QStringLiteral("Form_Panel_Edycji"));

    // The window's size follows from this box when it is laid out: 311 + 16 by 219 + 12 gives 327
    // by 231.
    GroupBox10 = groupBox("GroupBox10", QRect(0, 0, 311, 219), this);
    QGroupBox* GroupBox11 = groupBox("GroupBox11", QRect(16, 20, 278, 150), GroupBox10);
    WebBrowser1 = new PageView(Teksty, GroupBox11);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // Inside the frame, so that the page's scroll bar stays whole.
    auto* frame = new QVBoxLayout(GroupBox11);
    frame->setContentsMargins(4, 4, 4, 4);
    frame->addWidget(WebBrowser1);

    auto* Button_sprawdz_wersje = new QPushButton(QStringLiteral("OK"), GroupBox10);
    Button_sprawdz_wersje->setObjectName(QStringLiteral("Button_sprawdz_wersje"));
    Button_sprawdz_wersje->setGeometry(106, 182, 100, 25);
    Button_sprawdz_wersje->setDefault(true);
    connect(Button_sprawdz_wersje, &QPushButton::clicked, this, &TForm_Panel_Edycji::Button_sprawdz_wersjeClick);

    FormCreate();
}

void TForm_Panel_Edycji::FormCreate()
{
    setWindowTitle(Tytul_programu);
}

void TForm_Panel_Edycji::showEvent(QShowEvent* event)
{
    // A restore by the window system must not load the page again.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TForm_Panel_Edycji::FormShow()
{
    if (Tag != kVersionCheckBox)
        return;
    GroupBox10->show();
    // The address is built at each showing, so a change of language takes effect at the next one.
    WebBrowser1->navigate(updateCheckUrl(Adres_Aktualizacji, Teksty.Nr_Jezyka));
}

void TForm_Panel_Edycji::Button_sprawdz_wersjeClick()
{
    WebBrowser1->navigate(QUrl(QStringLiteral("about:blank")));
    close();
}

} // namespace velinor
