// The module editor: the module choice, the panels' defaults and transfers, and the sorting.
#include "main/window/FormMain.h"

#include "main/window/ImageList.h"
#include "settings/BlockTransfers.h"
#include "settings/window/CallNumberBoxes.h"
#include "settings/CallNumberSorting.h"
#include "settings/window/ClickFilter.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/window/PanelColours.h"
#include "settings/window/SpinButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace velinor {

void TForm_Main::connectEditorPage()
{
    auto* page = control<QWidget>(QStringLiteral("TabSheet_Nona"));
    bindCallNumberBoxes(callNumbers, page);

    using Handler = void (TForm_Main::*)();
    const std::pair<int, Handler> panelClicks[] = {
        {10, &TForm_Main::GroupBox_dekaDblClick},
        {9, &TForm_Main::GroupBox_nonaDblClick},
        {6, &TForm_Main::GroupBox_hexaDblClick},
        {2, &TForm_Main::GroupBox_duoDblClick},
    };
    for (const auto& [panel, handler] : panelClicks) {
        const PanelNames names = panelNames(panel);
        // The clicked signal comes from the user's clicks and not from setChecked, so code that
        // checks a button must call RadioGroup1Click itself, as choosePanel does.
        connect(control<QRadioButton>(names.radioButton), &QRadioButton::clicked, this, &TForm_Main::RadioGroup1Click);
        // The group box becomes the filter's parent and deletes it.
        connect(new ClickFilter(control<QGroupBox>(names.groupBox)), &ClickFilter::clicked, this, handler);
    }

    auto* spin = control<SpinButton>(QStringLiteral("SpinButton1"));
    connect(spin, &SpinButton::upClicked, this, &TForm_Main::SpinButton1UpClick);
    connect(spin, &SpinButton::downClicked, this, &TForm_Main::SpinButton1DownClick);

    // A tab widget cannot refuse a change before it happens, so a refused one is undone.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // Undoing a refused change emits this signal again with the index already in pageShown,
        // and this return stops the second round from asking again.
        if (index == pageShown)
            return;
        bool AllowChange = true;
        PageControlChanging(AllowChange);
        if (AllowChange)
            pageShown = index;
        else
            PageControl->setCurrentIndex(pageShown);
    });
}

// Takes the active panel from the radio buttons, then enables that panel's controls and disables
// the others. With no button checked, Wybrany_Modul keeps its earlier value while all four panels
// are disabled.
void TForm_Main::RadioGroup1Click()
{
    const auto chosen = std::find_if(std::begin(kPanels), std::end(kPanels), [this](int panel) {
        return control<QRadioButton>(panelNames(panel).radioButton)->isChecked();
    });
    if (chosen != std::end(kPanels))
        Wybrany_Modul = *chosen;
    const QWidget* page = control<QWidget>(QStringLiteral("TabSheet_Nona"));
    for (int panel : kPanels) {
        // The first test must stay in front, since chosen cannot be dereferenced when no button is
        // checked.
        const bool active = chosen != std::end(kPanels) && panel == *chosen;
        for (QWidget* panelControl : panelControls(page, panel))
            panelControl->setEnabled(active);
        // The frame stays enabled, so a click on an inactive panel still reaches it.
        setPanelActiveColour(control<QGroupBox>(panelNames(panel).groupBox), active);
    }
}

void TForm_Main::choosePanel(int panel)
{
    control<QRadioButton>(panelNames(panel).radioButton)->setChecked(true);
    RadioGroup1Click();
}

void TForm_Main::GroupBox_dekaDblClick() { choosePanel(10); }
void TForm_Main::GroupBox_nonaDblClick() { choosePanel(9); }
void TForm_Main::GroupBox_hexaDblClick() { choosePanel(6); }
void TForm_Main::GroupBox_duoDblClick() { choosePanel(2); }

// Replaces the numbers of all four panels with the defaults, so edits still held only in the model
// are lost. Switching to the page goes through the page-change handler, which turns it back while
// Blokada_Wlaczona is set.
void TForm_Main::Wybor_Urzadzenia()
{
    QWidget* page = control<QWidget>(QStringLiteral("TabSheet_Nona"));
    PageControl->setTabVisible(PageControl->indexOf(page), true);
    D1_Wyczysc_Zakladki();
    RadioGroup1Click();
    PageControl->setCurrentWidget(page);
}

void TForm_Main::D1_Wyczysc_Zakladki()
{
    callNumbers.restoreDefaults();
}

// Here wersja is a module code and not a panel: 8 and 10 both fill the 10-button panel.
void TForm_Main::D1_Dane_Modulow_z_Tablicy_do_StringGridow(int wersja)
{
    copyDeviceViewToPanel(Dane_Podstawowe, wersja, callNumbers);
}

// Overwrites the start of Dane_Podstawowe, so a file view held there has to be refreshed before it
// is used again.
void TForm_Main::D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(int Nr_modulu)
{
    fillDeviceViewFromPanel(callNumbers, Nr_modulu, Dane_Podstawowe);
}

// Runs before pageShown moves on, so the icon is set on the page being left. A refusal returns
// first and leaves the icon alone.
void TForm_Main::PageControlChanging(bool& AllowChange)
{
    if (Blokada_Wlaczona) {
        AllowChange = false;
        return;
    }
    PageControl->setTabIcon(pageShown, findChild<ImageList*>()->icon(ImageList::kEditorPage));
}

void TForm_Main::numberActivePanel(SortDirection direction)
{
    // The item's index is one less than its number. With index 4 on the 6-button panel, counting
    // upwards gives buttons 1 to 6 the numbers 5 to 10; counting downwards gives button 6 the 5
    // and button 1 the 10.
    const int startItem = control<QComboBox>(QStringLiteral("D1_ComboBox_Wejscie_dodatkowe"))->currentIndex();
    numberPanel(callNumbers, Wybrany_Modul, startItem, direction);
}

void TForm_Main::SpinButton1UpClick() { numberActivePanel(SortDirection::kUpwards); }
void TForm_Main::SpinButton1DownClick() { numberActivePanel(SortDirection::kDownwards); }

} // namespace velinor
