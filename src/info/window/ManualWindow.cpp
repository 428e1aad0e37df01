/*
 * Shows the manual as rendered Markdown in a text browser, with a row below it for searching,
 * printing and closing. The constructor builds the widgets without captions and ends with
 * showLanguage, which fills in captions and text and can be called again after a change of
 * language. The find box, its button and the F3 shortcut all lead to findNext, which uses the
 * browser's cursor as its only record of where the search stands.
 */
#include "info/window/ManualWindow.h"

#include "info/ManualText.h"
#include "lang/OwnTexts.h"
#include "lang/TextTable.h"
#include "lang/window/ProgramTitle.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velinor {

namespace {

constexpr QSize kStartSize{760, 600};

// Hands the widget back with its own type, so that it can be created, named and assigned in one
// expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

ManualWindow::ManualWindow(QWidget* owner, const TextTable& Teksty) : QDialog(owner), Teksty(Teksty)
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(kStartSize);

    ManualText = named(new QTextBrowser(this), "ManualText");
    // A click on a link must not make the browser load another page in place of the manual.
    ManualText->setOpenLinks(false);
    ManualFind = named(new QLineEdit(this), "ManualFind");
    ManualFind->setClearButtonEnabled(true);
    auto* findLabel = named(new QLabel(this), "ManualFindLabel");
    findLabel->setBuddy(ManualFind);
    ManualFindNext = named(new QPushButton(this), "ManualFindNext");
    ManualPrint = named(new QPushButton(this), "ManualPrint");
    ManualClose = named(new QPushButton(this), "ManualClose");
    // Enter in the find box finds; it must not close the window through a default button.
    for (QPushButton* button : {ManualFindNext, ManualPrint, ManualClose})
        button->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(findLabel);
    bottom->addWidget(ManualFind, 1);
    bottom->addWidget(ManualFindNext);
    bottom->addSpacing(24);
    bottom->addWidget(ManualPrint);
    bottom->addWidget(ManualClose);
    auto* column = new QVBoxLayout(this);
    column->addWidget(ManualText, 1);
    column->addLayout(bottom);

    connect(ManualFind, &QLineEdit::returnPressed, this, &ManualWindow::findNext);
    connect(ManualFindNext, &QPushButton::clicked, this, &ManualWindow::findNext);
    connect(ManualPrint, &QPushButton::clicked, this, &ManualWindow::print);
    connect(ManualClose, &QPushButton::clicked, this, &QDialog::close);
    // Selecting the old text lets the next typing replace it.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        ManualFind->setFocus(Qt::ShortcutFocusReason);
        ManualFind->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, &ManualWindow::findNext);
    // Has to come last: it uses the label, the buttons and the browser created above.
    showLanguage();
}

void ManualWindow::showLanguage()
{
    const int language = Teksty.Nr_Jezyka;
    setWindowTitle(ownText(OwnText::kManual, language) + QStringLiteral(" — ") + Tytul_programu);
    // The label has no member, so this name must match the one given in the constructor; otherwise
    // findChild returns null.
    findChild<QLabel*>(QStringLiteral("ManualFindLabel"))->setText(ownText(OwnText::kFind, language));
    ManualFindNext->setText(ownText(OwnText::kFindNext, language));
    ManualPrint->setText(ownText(OwnText::kPrint, language));
    ManualClose->setText(ownText(OwnText::kClose, language));
    // Replaces the whole document, so the next search starts from the top.
    ManualText->setMarkdown(manualText(language));
}

bool ManualWindow::findNext()
{
    const QString wanted = ManualFind->text();
    if (wanted.isEmpty())
        return false;
    // A hit selects the text and moves the cursor there, which is why the next call goes on to the
    // following place.
    if (ManualText->find(wanted))
        return true;
    // Past the last place: from the top again.
    QTextCursor top = ManualText->textCursor();
    // With a single place in the text, this second search finds it again and returns true; it
    // fails only if the text is nowhere in the manual.
    top.movePosition(QTextCursor::Start);
    ManualText->setTextCursor(top);
    return ManualText->find(wanted);
}

void ManualWindow::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("ManualPrintDialog"));
    if (dialog.exec() == QDialog::Accepted)
        ManualText->document()->print(&printer);
}

} // namespace velinor
