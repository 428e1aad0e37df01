#pragma once

#include "settings/BasicDataBlock.h"
#include "settings/CallNumberModel.h"

#include <QObject>

class QTabWidget;

namespace velinor {

class MainFrame;
struct SettingsDocument;
enum class SortDirection;

// The module editor: the module choice, the call-number boxes of the four panels, their
// defaults and numbering, and the transfers between the panels and the settings block.
class ModuleEditorView : public QObject {
public:
    ModuleEditorView(MainFrame& frame, SettingsDocument& document, CallNumberModel& callNumbers);

    // Binds the call-number boxes to the model and keeps the page from changing while locked.
    void watchPage();

    void RadioGroup1Click();
    void GroupBox_dekaDblClick();
    void GroupBox_nonaDblClick();
    void GroupBox_hexaDblClick();
    void GroupBox_duoDblClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void PageControlChanging(bool& AllowChange);

    void Wybor_Urzadzenia();
    void D1_Wyczysc_Zakladki();
    void D1_Dane_Modulow_z_Tablicy_do_StringGridow(int wersja);
    void D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(int Nr_modulu);

    // A block holding only the call numbers of the panel of that module, as the editor shows them.
    BasicDataBlock panelBlock(int moduleCode) const;
    // The caption of the radio button that chooses a panel, in the language now on.
    QString panelCaption(int panel) const;
    // Shows a panel as chosen, as a click on its radio button would, unless it is so already.
    void showPanel(int panel);

private:
    void choosePanel(int panel);
    void numberActivePanel(SortDirection direction);
    QTabWidget* pageControl() const;

    MainFrame& frame_;
    SettingsDocument& document_;
    CallNumberModel& callNumbers_;
    int pageShown_ = 0;
};

} // namespace velinor
