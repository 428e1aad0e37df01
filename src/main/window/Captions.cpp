// Puts the current language's texts on the main window. Every step replaces a whole caption,
// so applying a language twice gives the same captions as applying it once.
#include "main/window/FormMain.h"

#include "files/window/FileCommandsView.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace velinor {

// Needs Teksty loaded and both the controls and the files view made, which is why FormCreate calls
// it after the table is read and the constructor makes the views before FormCreate. Whole captions
// are set first, suffixes are added to them next, and the keys come last.
void TForm_Main::Ustaw_WJ_na_komponentach()
{
    using namespace TextSlot;
    const auto slot = [this](int number) { return Teksty.text(number); };
    const auto label = [this](const QString& name) { return control<QLabel>(name); };
    // Adds to the caption the label has now, so it may only follow a setText of the whole caption
    // in the same run; without that, each change of language would add the suffix once more.
    const auto appendTo = [](QLabel* target, const QString& suffix) { target->setText(target->text() + suffix); };

    Plik->setTitle(slot(kFileMenu));
    Action_Plik_Nowe_ustawienia->setText(slot(kNewSettings));
    Action_Plik_Otworz_ustawienia->setText(slot(kOpenSettings));
    Action_Plik_Zapisz_ustawienia->setText(slot(kSaveSettings));
    Action_Plik_Zapisz_jako_ustawienia->setText(slot(kSaveSettingsAs));
    Action_Plik_Zamknij->setText(slot(kClose));
    // ownText() picks its text by the language number, not by a slot of Teksty, so Nr_Jezyka and
    // the loaded table must stand for the same language or the menu would mix two.
    control<QAction>(QStringLiteral("PrintSheetAction"))->setText(ownText(OwnText::kPrintSheet, Teksty.Nr_Jezyka));
    control<QAction>(QStringLiteral("SheetPdfAction"))->setText(ownText(OwnText::kSheetPdf, Teksty.Nr_Jezyka));
    Opcje1->setTitle(slot(kOptionsMenu));
    Action_Opcje_Admin->setText(slot(kLogin));
    control<QAction>(QStringLiteral("Reset_centrali"))->setText(slot(kFactoryReset));
    control<QAction>(QStringLiteral("SeriesWriteAction"))
        ->setText(ownText(OwnText::kSeriesProgramming, Teksty.Nr_Jezyka));
    Jezyk->setTitle(slot(kLanguageMenu));
    // The slots of the language names follow one another in the order of the language numbers:
    // language 2 takes slot kFirstLanguageName + 2.
    for (int language = 0; language < kLanguageCount; ++language)
        languageItem(language)->setText(slot(kFirstLanguageName + language));
    control<QAction>(QStringLiteral("ManualAction"))->setText(ownText(OwnText::kManual, Teksty.Nr_Jezyka));
    control<QAction>(QStringLiteral("OUSB1"))->setText(slot(kUsbCable));
    control<QAction>(QStringLiteral("Dodatkowe1"))->setText(slot(kKeypadReference));
    control<QAction>(QStringLiteral("About1"))->setText(slot(kAboutUs));
    control<QAction>(QStringLiteral("Sprwersj2"))->setText(slot(kVersionCheck));
    GroupBox_Operacje_Na_Plikach->setTitle(slot(kFileOperations));
    // Replaces whatever status this label showed, so applying a language also resets it.
    label(QStringLiteral("Label2_statusbar1"))->setText(slot(kNoStatus));
    label(QStringLiteral("Label_krotki_opis"))->setText(slot(kShortDescription));
    GroupBox_Zapisz_Odczyt_Vantor->setTitle(slot(kModuleOperations));
    Button_Odczytaj_Dane_Podstawowe->setText(slot(kReadModule));
    Button_Zapisz_Dane_Podstawowe->setText(slot(kWriteModule));
    // The tab is looked up by its page, so the caption stays with the right page if the order of
    // the tabs changes.
    PageControl->setTabText(PageControl->indexOf(control<QWidget>(QStringLiteral("TabSheet_Nona"))), slot(kEditorPage));
    control<QGroupBox>(QStringLiteral("GroupBox_wybor_modulu"))->setTitle(slot(kModuleChoice));
    // The model names are the same in every language; only the title before them comes from the
    // table.
    control<QGroupBox>(QStringLiteral("GroupBox_deka"))
        ->setTitle(slot(kPanelTitle) + QStringLiteral("Kesto Deka; Kesto Deka-S "));
    control<QGroupBox>(QStringLiteral("GroupBox_nona"))->setTitle(slot(kPanelTitle) + QStringLiteral("Domira Nona "));
    control<QGroupBox>(QStringLiteral("GroupBox_duo"))->setTitle(slot(kPanelTitle) + QStringLiteral("Kesto Duo "));
    control<QGroupBox>(QStringLiteral("GroupBox_hexa"))->setTitle(slot(kPanelTitle) + QStringLiteral("Kesto Hexa "));

    // Buttons count from the bottom: button 1 is the lower one, the highest the upper one.
    for (int i = 1; i <= 10; ++i)
        label(QStringLiteral("Label10%1").arg(i))->setText(slot(kCallingWithButton) + QString::number(i));
    // The label's name is "Label10" with the button number joined on, so Label1010 belongs to
    // button 10 and Label101 to button 1.
    appendTo(label(QStringLiteral("Label1010")), slot(kUpperButton));
    appendTo(label(QStringLiteral("Label101")), slot(kLowerButton));
    // Here the number is added, not joined: terminal 1 is Label111 and terminal 10 is Label120.
    for (int i = 1; i <= 10; ++i)
        label(QStringLiteral("Label%1").arg(110 + i))->setText(slot(kTerminalNumber) + QString::number(i));
    // Buttons 1 to 9 are Label91 to Label99, so the two suffixes below go to the ends of that
    // range.
    for (int i = 1; i <= 9; ++i)
        label(QStringLiteral("Label%1").arg(90 + i))->setText(slot(kCallingWithButton) + QString::number(i));
    appendTo(label(QStringLiteral("Label99")), slot(kUpperButton));
    appendTo(label(QStringLiteral("Label91")), slot(kLowerButton));
    // Buttons 1 to 6 are Label61 to Label66.
    for (int i = 1; i <= 6; ++i)
        label(QStringLiteral("Label%1").arg(60 + i))->setText(slot(kCallingWithButton) + QString::number(i));
    appendTo(label(QStringLiteral("Label66")), slot(kUpperButton));
    appendTo(label(QStringLiteral("Label61")), slot(kLowerButton));
    // With two buttons each one is either the lower or the upper, so the whole caption is built in
    // one go and needs no appendTo.
    label(QStringLiteral("Label121"))->setText(slot(kCallingWithButton) + QStringLiteral(" 1") + slot(kLowerButton));
    label(QStringLiteral("Label122"))->setText(slot(kCallingWithButton) + QStringLiteral(" 2") + slot(kUpperButton));

    files->captionFileDialogs();
    control<QGroupBox>(QStringLiteral("GroupBox1"))->setTitle(slot(kSortingGroup));
    label(QStringLiteral("Label_numery_od"))->setText(slot(kNumbersFrom));
    label(QStringLiteral("Label_w_zaznaczonym"))->setText(slot(kActivePanelOnly));
    RecentFilesMenu->setTitle(ownText(OwnText::kRecentFiles, Teksty.Nr_Jezyka));
    showToolTips();
    // Must stay after every caption above: setText() and setTitle() put in texts without key
    // marks, so a caption set later would lose its key.
    giveKeys();
}

} // namespace velinor
