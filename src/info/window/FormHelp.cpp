/*
 * Keeps two memos in a window of fixed size and shows one of them by the language number in the
 * shared text table: Memo1 for Polish, Memo2 for every other language. The constructor builds the
 * widgets once. Each showing by the program then passes through showEvent to Formshow, which picks
 * the memo and refills Memo2. Printing repeats the language test and hands the chosen memo to
 * printMemo, with RichEdit1 as its carrier.
 */
#include "info/window/FormHelp.h"

#include "info/HelpText.h"
#include "info/window/MemoPrinting.h"
#include "info/window/MouseWatch.h"
#include "info/window/OpenLink.h"
#include "info/window/TextWindowParts.h"
#include "lang/TextTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

namespace velinor {

namespace {

constexpr QSize kClientSize{685, 433};
// 13 pixels * 72 / 96 = 9.75 points, rounded to 10.
constexpr int kPrintPointSize = 10; // "MS Sans Serif" at 13 pixels on a 96-dpi screen

QLabel* loginLink(const QString& address, QWidget* window)
{
    auto* Label15 = new QLabel(address, window);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setCursor(Qt::PointingHandCursor);
    QFont underlined = Label15->font();
    underlined.setUnderline(true);
    Label15->setFont(underlined);
    QPalette blue = Label15->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label15->setPalette(blue);
    return Label15;
}

} // namespace

// Teksty is kept by reference and must outlive the window; the address is copied.
TForm_Help::TForm_Help(QWidget* owner, const TextTable& Teksty, const QString& Adres_WWW_Logowania)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Teksty(Teksty),
      Adres_WWW_Logowania(Adres_WWW_Logowania)
{
    setObjectName(QStringLiteral("Form_Help"));
    setWindowTitle(QStringLiteral("Domira-P"));
    setFixedSize(kClientSize);

    Memo1 = memo("Memo1", keypadReferencePolish(), this);
    Memo2 = memo("Memo2", keypadReference(Teksty.Nr_Jezyka), this);

    auto* Label2 = new QLabel(QStringLiteral("Instrukcja:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QLabel* Label15 = loginLink(Adres_WWW_Logowania, this);
    // A QLabel has no clicked signal of its own, so a MouseWatch on the label supplies it.
    connect(new MouseWatch(Label15), &MouseWatch::clicked, this, &TForm_Help::Label15Click);
    auto* instructions = new QHBoxLayout;
    instructions->addWidget(Label2);
    instructions->addWidget(Label15);
    instructions->addStretch();

    QPushButton* Button_drukuj = windowButton("Button_drukuj", QStringLiteral("Drukuj"), this);
    QPushButton* Button1 = windowButton("Button1", QStringLiteral("OK"), this);
    connect(Button_drukuj, &QPushButton::clicked, this, &TForm_Help::Button_drukujClick);
    connect(Button1, &QPushButton::clicked, this, &TForm_Help::Button1Click);
    layOutTextWindow(this, Memo1, Memo2, instructions, Button_drukuj, Button1);

    RichEdit1 = printingRichEdit(kPrintPointSize, this);
}

void TForm_Help::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, as when a minimized window is restored.
    // Skipping them keeps the reader's place, which refilling Memo2 would lose.
    if (!event->spontaneous())
        Formshow();
    QDialog::showEvent(event);
}

void TForm_Help::Formshow()
{
    Memo1->setVisible(Teksty.Nr_Jezyka == kPolish);
    Memo2->setVisible(Teksty.Nr_Jezyka != kPolish);
    // The other languages share the second memo: it takes the reference of the language now on.
    Memo2->setPlainText(keypadReference(Teksty.Nr_Jezyka).join(QLatin1Char('\n')));
}

void TForm_Help::Button1Click()
{
    close();
}

void TForm_Help::Button_drukujClick()
{
    // The same test as in Formshow, so that the printout matches the memo on screen.
    printMemo(memoPrintDialog(this), RichEdit1, Teksty.Nr_Jezyka == kPolish ? Memo1 : Memo2);
}

void TForm_Help::Label15Click()
{
    openLink(QUrl(Adres_WWW_Logowania));
}

} // namespace velinor
