// The keys of the file commands and the tool tips of the controls whose caption does not say
// enough on its own.
#include "main/window/FormMain.h"

#include "lang/OwnTexts.h"
#include "lang/window/WrappedTip.h"
#include "link/window/ConnectionMonitorView.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace velinor {

void TForm_Main::setShortcuts()
{
    // Written out: Windows has no standard key for quitting.
    Action_Plik_Nowe_ustawienia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Action_Plik_Otworz_ustawienia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Action_Plik_Zapisz_ustawienia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Action_Plik_Zapisz_jako_ustawienia->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Action_Plik_Zamknij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TForm_Main::showToolTips()
{
    const auto tip = [this](OwnText text) { return ownText(text, Teksty.Nr_Jezyka); };
    // Two buttons read "Save settings": one saves a file, the other writes the module.
    Action_Plik_Zapisz_ustawienia->setToolTip(tip(OwnText::kSaveToFileTip)); // the tool-bar button's
    control<QPushButton>(QStringLiteral("Button_Zapisz_Ustawienia"))->setToolTip(tip(OwnText::kSaveToFileTip));
    Button_Zapisz_Dane_Podstawowe->setToolTip(tip(OwnText::kWriteToModuleTip));
    control<QToolButton>(QStringLiteral("SpinButton1Up"))->setToolTip(tip(OwnText::kSortUpwardsTip));
    control<QToolButton>(QStringLiteral("SpinButton1Down"))->setToolTip(tip(OwnText::kSortDownwardsTip));
    auto* description = control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"));
    const QString descriptionTip = tip(OwnText::kDescriptionTip).arg(description->maxLength());
    // Where the keyboard writes Cyrillic, the box tells beforehand that the file cannot keep it.
    description->setToolTip(Teksty.Nr_Jezyka == kRussian
                                 ? wrappedTip({descriptionTip, tip(OwnText::kDescriptionLetters)})
                                 : descriptionTip);
    monitor->showCableDiagnosis(); // the lamp's and the status text's
}

} // namespace velinor
