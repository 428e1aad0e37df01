// Keys for the menus and the window's buttons (Alt and the underlined letter), given anew
// whenever the language puts its captions on: a key per caption, none twice in one menu, and
// none of the window's buttons on a key of the menu bar.
#include "main/window/FormMain.h"

#include "main/Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace velinor {

namespace {

// The letters that a set of marked captions has taken.
QString keysOf(const QStringList& marked)
{
    QString keys;
    for (const QString& caption : marked) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            keys.append(key.toString().right(1).toLower());
    }
    return keys;
}

// The menu's shown items, keyed; the hidden ones keep their plain captions. Items numbered by
// the program itself (the recent files) keep their numbers.
void keyMenu(QMenu* menu, const QString& taken)
{
    QList<QAction*> items;
    QStringList captions;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        items.append(item);
        captions.append(withoutMnemonic(item->text()));
    }
    const QStringList marked = withMnemonics(captions, taken);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (QMenu* submenu = items[i]->menu())
            submenu->setTitle(marked[i]);
        else
            items[i]->setText(marked[i]);
    }
}

} // namespace

void TForm_Main::giveKeys()
{
    QList<QMenu*> menus;
    QStringList titles;
    for (QAction* entry : menuBar()->actions()) {
        if (entry->menu() && entry->isVisible()) {
            menus.append(entry->menu());
            titles.append(withoutMnemonic(entry->menu()->title()));
        }
    }
    const QStringList markedTitles = withMnemonics(titles);
    for (qsizetype i = 0; i < menus.size(); ++i)
        menus[i]->setTitle(markedTitles[i]);
    const QString menuBarKeys = keysOf(markedTitles);

    // The File menu's first four items lend their captions to the file buttons, which must not
    // take a key of the menu bar; the device buttons then take what is left.
    keyMenu(Plik, menuBarKeys);
    for (QMenu* menu : menus) {
        if (menu != Plik)
            keyMenu(menu, {});
    }
    QString windowKeys = menuBarKeys;
    for (QAction* fileCommand : {Action_Plik_Nowe_ustawienia, Action_Plik_Otworz_ustawienia,
                                 Action_Plik_Zapisz_ustawienia, Action_Plik_Zapisz_jako_ustawienia})
        windowKeys += keysOf({fileCommand->text()});
    const QStringList deviceButtons = withMnemonics({withoutMnemonic(Button_Odczytaj_Dane_Podstawowe->text()),
                                                     withoutMnemonic(Button_Zapisz_Dane_Podstawowe->text())},
                                                    windowKeys);
    Button_Odczytaj_Dane_Podstawowe->setText(deviceButtons[0]);
    Button_Zapisz_Dane_Podstawowe->setText(deviceButtons[1]);
}

} // namespace velinor
