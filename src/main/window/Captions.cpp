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

void TForm_Main::Ustaw_WJ_na_komponentach()
{
    const auto slot = [this](int number) { return Teksty.text(number); };
    const auto label = [this](const QString& name) { return control<QLabel>(name); };
    const auto appendTo = [](QLabel* target, const QString& suffix) { target->setText(target->text() + suffix); };

    Plik->setTitle(slot(0));
    Action_Plik_Nowe_ustawienia->setText(slot(1));
    Action_Plik_Otworz_ustawienia->setText(slot(2));
    Action_Plik_Zapisz_ustawienia->setText(slot(3));
    Action_Plik_Zapisz_jako_ustawienia->setText(slot(4));
    Action_Plik_Zamknij->setText(slot(5));
    control<QAction>(QStringLiteral("PrintSheetAction"))->setText(ownText(OwnText::kPrintSheet, Teksty.Nr_Jezyka));
    control<QAction>(QStringLiteral("SheetPdfAction"))->setText(ownText(OwnText::kSheetPdf, Teksty.Nr_Jezyka));
    Opcje1->setTitle(slot(10));
    Action_Opcje_Admin->setText(slot(11));
    control<QAction>(QStringLiteral("Reset_centrali"))->setText(slot(12));
    control<QAction>(QStringLiteral("SeriesWriteAction"))->setText(ownText(OwnText::kSeriesProgramming, Teksty.Nr_Jezyka));
    Jezyk->setTitle(slot(20));
    for (int language = 0; language < kLanguageCount; ++language)
        languageItem(language)->setText(slot(21 + language));
    control<QAction>(QStringLiteral("ManualAction"))->setText(ownText(OwnText::kManual, Teksty.Nr_Jezyka));
    control<QAction>(QStringLiteral("OUSB1"))->setText(slot(27));
    control<QAction>(QStringLiteral("Dodatkowe1"))->setText(slot(28));
    control<QAction>(QStringLiteral("About1"))->setText(slot(29));
    control<QAction>(QStringLiteral("Sprwersj2"))->setText(slot(18));
    GroupBox_Operacje_Na_Plikach->setTitle(slot(30));
    label(QStringLiteral("Label2_statusbar1"))->setText(slot(32));
    label(QStringLiteral("Label_krotki_opis"))->setText(slot(34));
    GroupBox_Zapisz_Odczyt_Vantor->setTitle(slot(40));
    Button_Odczytaj_Dane_Podstawowe->setText(slot(42));
    Button_Zapisz_Dane_Podstawowe->setText(slot(43));
    PageControl->setTabText(PageControl->indexOf(control<QWidget>(QStringLiteral("TabSheet_Nona"))), slot(50));
    control<QGroupBox>(QStringLiteral("GroupBox_wybor_modulu"))->setTitle(slot(54));
    control<QGroupBox>(QStringLiteral("GroupBox_deka"))->setTitle(slot(51) + QStringLiteral("Kesto Deka; Kesto Deka-S "));
    control<QGroupBox>(QStringLiteral("GroupBox_nona"))->setTitle(slot(51) + QStringLiteral("Domira Nona "));
    control<QGroupBox>(QStringLiteral("GroupBox_duo"))->setTitle(slot(51) + QStringLiteral("Kesto Duo "));
    control<QGroupBox>(QStringLiteral("GroupBox_hexa"))->setTitle(slot(51) + QStringLiteral("Kesto Hexa "));

    // Buttons count from the bottom: button 1 is the lower one, the highest the upper one.
    for (int i = 1; i <= 10; ++i)
        label(QStringLiteral("Label10%1").arg(i))->setText(slot(53) + QString::number(i));
    appendTo(label(QStringLiteral("Label1010")), slot(55));
    appendTo(label(QStringLiteral("Label101")), slot(56));
    for (int i = 1; i <= 10; ++i)
        label(QStringLiteral("Label%1").arg(110 + i))->setText(slot(52) + QString::number(i));
    for (int i = 1; i <= 9; ++i)
        label(QStringLiteral("Label%1").arg(90 + i))->setText(slot(53) + QString::number(i));
    appendTo(label(QStringLiteral("Label99")), slot(55));
    appendTo(label(QStringLiteral("Label91")), slot(56));
    for (int i = 1; i <= 6; ++i)
        label(QStringLiteral("Label%1").arg(60 + i))->setText(slot(53) + QString::number(i));
    appendTo(label(QStringLiteral("Label66")), slot(55));
    appendTo(label(QStringLiteral("Label61")), slot(56));
    label(QStringLiteral("Label121"))->setText(slot(53) + QStringLiteral(" 1") + slot(56));
    label(QStringLiteral("Label122"))->setText(slot(53) + QStringLiteral(" 2") + slot(55));

    files->captionFileDialogs();
    control<QGroupBox>(QStringLiteral("GroupBox1"))->setTitle(slot(175));
    label(QStringLiteral("Label_numery_od"))->setText(slot(176));
    label(QStringLiteral("Label_w_zaznaczonym"))->setText(slot(177));
    RecentFilesMenu->setTitle(ownText(OwnText::kRecentFiles, Teksty.Nr_Jezyka));
    showToolTips();
    giveKeys();
}

} // namespace velinor
