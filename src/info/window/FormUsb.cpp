/*
 * Shows the cable instructions in one of two memos, Polish or English, and prints the one that
 * fits the language. Both texts are loaded once in the constructor; Formshow, run from showEvent,
 * only switches the memos and sets the captions that depend on the language. Any language but
 * Polish gets the English text.
 */
#include "info/window/FormUsb.h"

#include "info/window/MemoPrinting.h"
#include "info/window/TextWindowParts.h"
#include "info/UsbCableText.h"
#include "lang/OwnTexts.h"
#include "lang/TextTable.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace velinor {

namespace {

constexpr QSize kClientSize{790, 457};
// 11 pixels * 72 / 96 = 8.25 points, rounded to 8.
constexpr int kPrintPointSize = 8; // "MS Sans Serif" at 11 pixels on a 96-dpi screen

} // namespace

TO_USB::TO_USB(QWidget* owner, const TextTable& Teksty) : QDialog(owner, Qt::Window), Teksty(Teksty)
{
    setObjectName(QStringLiteral("O_USB"));
    resize(kClientSize);

    Memo1 = memo("Memo1", usbCableInstructionsPolish(), this);
    Memo2 = memo("Memo2", usbCableInstructionsEnglish(), this);
    // Left without a caption here, because Formshow sets it before the window appears.
    Button_drukuj = windowButton("Button_drukuj", QString(), this);
    QPushButton* Button1 = windowButton("Button1", QStringLiteral("OK"), this);
    connect(Button_drukuj, &QPushButton::clicked, this, &TO_USB::Button_drukujClick);
    connect(Button1, &QPushButton::clicked, this, &TO_USB::Button1Click);
    layOutTextWindow(this, Memo1, Memo2, nullptr, Button_drukuj, Button1);

    RichEdit1 = printingRichEdit(kPrintPointSize, this);
}

void TO_USB::showEvent(QShowEvent* event)
{
    // Restoring a minimized window leaves captions and memos as they are.
    if (!event->spontaneous())
        Formshow();
    QDialog::showEvent(event);
}

void TO_USB::Formshow()
{
    const bool polish = Teksty.Nr_Jezyka == kPolish;
    setWindowTitle(ownText(OwnText::kUsbWindowCaption, Teksty.Nr_Jezyka)); // its object name says nothing to users
    Memo1->setVisible(polish);
    Memo2->setVisible(!polish);
    Button_drukuj->setText(polish ? QStringLiteral("Drukuj") : QStringLiteral("print"));
}

void TO_USB::Button1Click()
{
    close();
}

void TO_USB::Button_drukujClick()
{
    printMemo(memoPrintDialog(this), RichEdit1, Teksty.Nr_Jezyka == kPolish ? Memo1 : Memo2);
}

} // namespace velinor
