/*
 * Builds the widgets of a text window and puts them in place. Each maker gives its widget the
 * window as parent, so the window deletes it, and an object name by which it can be found.
 * layOutTextWindow then arranges the finished widgets, while RichEdit1 and the print dialog stay
 * out of the layout.
 */
#include "info/window/TextWindowParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velinor {

namespace {

// Where a font of the Windows program is missing, DejaVu Sans, which setup installs, stands
// in: a plain sans with the same wide letters and large x-height.
QFont fontOf(const QString& family, const QString& substitute)
{
    QFont font;
    font.setFamilies({family, substitute});
    return font;
}

QLabel* infoHeading(QWidget* window)
{
    auto* Label1 = new QLabel(QStringLiteral("Info"), window);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Label1->setFont(heading);
    return Label1;
}

} // namespace

QPlainTextEdit* memo(const char* name, const QStringList& lines, QWidget* window)
{
    auto* memo = new QPlainTextEdit(lines.join(QLatin1Char('\n')), window);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont verdana = fontOf(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    // The size is in pixels, not points, so the text does not grow with the screen's resolution
    // setting.
    verdana.setPixelSize(12);
    memo->setFont(verdana);
    return memo;
}

QPushButton* windowButton(const char* name, const QString& caption, QWidget* window)
{
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(90, 28);
    return button;
}

void layOutTextWindow(QWidget* window, QPlainTextEdit* Memo1, QPlainTextEdit* Memo2, QLayout* ownRow,
                      QPushButton* Button_drukuj, QPushButton* Button1)
{
    auto* memos = new QGridLayout;
    memos->addWidget(Memo1, 0, 0);
    // This is the same cell as Memo1's: the two lie on top of each other, and showing one instead
    // of the other leaves the rest of the window where it is.
    memos->addWidget(Memo2, 0, 0);

    // In a dialog, Enter presses the default button.
    Button1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_drukuj);
    buttons->addWidget(Button1);

    auto* rows = new QVBoxLayout(window);
    rows->addWidget(infoHeading(window));
    // The stretch of 1 gives the memos the height that is left over when the window grows.
    rows->addLayout(memos, 1);
    if (ownRow)
        rows->addLayout(ownRow);
    rows->addLayout(buttons);
}

QTextEdit* printingRichEdit(int pointSize, QWidget* window)
{
    auto* RichEdit1 = new QTextEdit(window);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->hide();
    // "MS Sans Serif" is a screen font; its TrueType twin prints in its place.
    QFont print = fontOf(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"));
    print.setPointSize(pointSize);
    RichEdit1->setFont(print);
    return RichEdit1;
}

QPrintDialog* memoPrintDialog(QWidget* window)
{
    const QString name = QStringLiteral("PrintDialog1");
    // Found by its name among the window's own children, so a second print gets the same dialog
    // instead of a new one.
    if (auto* made = window->findChild<QPrintDialog*>(name, Qt::FindDirectChildrenOnly))
        return made;
    auto* PrintDialog1 = new QPrintDialog(window);
    PrintDialog1->setObjectName(name);
    PrintDialog1->setMinMax(1, 1);
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange, false);
    return PrintDialog1;
}

} // namespace velinor
