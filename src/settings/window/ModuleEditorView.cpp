/*
 * Keeps the chosen module in document_, the radio buttons and panels on the page, and the call
 * numbers in callNumbers_ in step. RadioGroup1Click turns the checked radio button into the stored
 * module and the enabled panel; the double-click handlers reach it through choosePanel. Defaults,
 * numbering and block transfers work on the model, not on the boxes, which watchPage binds to it
 * once the page exists.
 */
#include "settings/window/ModuleEditorView.h"

#include "files/SettingsDocument.h"
#include "main/window/ImageList.h"
#include "main/window/MainFrame.h"
#include "settings/BlockTransfers.h"
#include "settings/CallNumberSorting.h"
#include "settings/window/CallNumberBoxes.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/window/PanelColours.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace velinor {

// The frame window is the QObject parent and deletes this view; the document and the model are
// only referenced, so they must outlive its use.
ModuleEditorView::ModuleEditorView(MainFrame& frame, SettingsDocument& document, CallNumberModel& callNumbers)
    : QObject(frame.frameWindow()), frame_(frame), document_(document), callNumbers_(callNumbers)
{
}

QTabWidget* ModuleEditorView::pageControl() const
{
    return frame_.control<QTabWidget>(QStringLiteral("PageControl"));
}

void ModuleEditorView::watchPage()
{
    bindCallNumberBoxes(callNumbers_, frame_.control<QWidget>(QStringLiteral("TabSheet_Nona")));
    // A tab widget cannot refuse a change before it happens, so a refused one is undone.
    connect(pageControl(), &QTabWidget::currentChanged, this, [this](int index) {
        // Undoing a refused change emits currentChanged again: going from page 0 to 1 while locked
        // calls setCurrentIndex(0), and that second signal stops here because pageShown_ is still
        // 0.
        if (index == pageShown_)
            return;
        bool AllowChange = true;
        // pageShown_ must still hold the page being left, because PageControlChanging sets that
        // tab's icon.
        PageControlChanging(AllowChange);
        if (AllowChange)
            pageShown_ = index;
        else
            pageControl()->setCurrentIndex(pageShown_);
    });
}

// With no radio button checked, the stored module stays as it was and the controls of every panel
// are disabled.
void ModuleEditorView::RadioGroup1Click()
{
    const auto chosen = std::find_if(std::begin(kPanels), std::end(kPanels), [this](int panel) {
        return frame_.control<QRadioButton>(panelNames(panel).radioButton)->isChecked();
    });
    if (chosen != std::end(kPanels))
        document_.Wybrany_Modul = *chosen;
    const QWidget* page = frame_.control<QWidget>(QStringLiteral("TabSheet_Nona"));
    for (int panel : kPanels) {
        const bool active = chosen != std::end(kPanels) && panel == *chosen;
        for (QWidget* panelControl : panelControls(page, panel))
            panelControl->setEnabled(active);
        // The frame stays enabled, so a click on an inactive panel still reaches it.
        setPanelActiveColour(frame_.control<QGroupBox>(panelNames(panel).groupBox), active);
    }
}

void ModuleEditorView::choosePanel(int panel)
{
    // setChecked() does not emit clicked(), so the click handler is called by hand.
    frame_.control<QRadioButton>(panelNames(panel).radioButton)->setChecked(true);
    RadioGroup1Click();
}

void ModuleEditorView::showPanel(int panel)
{
    // Stored even when the radio button is already checked, since the document may hold another
    // module while the page needs no change.
    document_.Wybrany_Modul = panel;
    auto* radio = frame_.control<QRadioButton>(panelNames(panel).radioButton);
    if (!radio->isChecked()) {
        radio->setChecked(true);
        RadioGroup1Click();
    }
}

BasicDataBlock ModuleEditorView::panelBlock(int moduleCode) const
{
    // Value-initialised, so what the fill leaves alone does not hold stray data; document_ is not
    // touched.
    BasicDataBlock block{};
    fillDeviceViewFromPanel(callNumbers_, moduleCode, block);
    return block;
}

QString ModuleEditorView::panelCaption(int panel) const
{
    return frame_.control<QRadioButton>(panelNames(panel).radioButton)->text();
}

void ModuleEditorView::GroupBox_dekaDblClick() { choosePanel(10); }
void ModuleEditorView::GroupBox_nonaDblClick() { choosePanel(9); }
void ModuleEditorView::GroupBox_hexaDblClick() { choosePanel(6); }
void ModuleEditorView::GroupBox_duoDblClick() { choosePanel(2); }

void ModuleEditorView::Wybor_Urzadzenia()
{
    QWidget* page = frame_.control<QWidget>(QStringLiteral("TabSheet_Nona"));
    QTabWidget* PageControl = pageControl();
    PageControl->setTabVisible(PageControl->indexOf(page), true);
    // Restores the default call numbers, so numbers to be kept must be transferred to the document
    // before this call.
    D1_Wyczysc_Zakladki();
    RadioGroup1Click();
    PageControl->setCurrentWidget(page);
}

void ModuleEditorView::D1_Wyczysc_Zakladki()
{
    callNumbers_.restoreDefaults();
}

void ModuleEditorView::D1_Dane_Modulow_z_Tablicy_do_StringGridow(int wersja)
{
    copyDeviceViewToPanel(document_.Dane_Podstawowe, wersja, callNumbers_);
}

// The reverse of the transfer above: reads the model and writes into the document's own block,
// where panelBlock fills a fresh one.
void ModuleEditorView::D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(int Nr_modulu)
{
    fillDeviceViewFromPanel(callNumbers_, Nr_modulu, document_.Dane_Podstawowe);
}

void ModuleEditorView::PageControlChanging(bool& AllowChange)
{
    if (frame_.locked()) {
        AllowChange = false;
        return;
    }
    pageControl()->setTabIcon(pageShown_, frame_.frameWindow()->findChild<ImageList*>()->icon(ImageList::kEditorPage));
}

void ModuleEditorView::numberActivePanel(SortDirection direction)
{
    // The position in the list is passed on, not the text shown there.
    const int startItem = frame_.control<QComboBox>(QStringLiteral("D1_ComboBox_Wejscie_dodatkowe"))->currentIndex();
    numberPanel(callNumbers_, document_.Wybrany_Modul, startItem, direction);
}

void ModuleEditorView::SpinButton1UpClick() { numberActivePanel(SortDirection::kUpwards); }
void ModuleEditorView::SpinButton1DownClick() { numberActivePanel(SortDirection::kDownwards); }

} // namespace velinor
