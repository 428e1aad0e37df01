// Series programming from the Options menu: the series window, on the editor's numbers of the
// panel on screen.
#include "protocol/window/DeviceCommandsView.h"

#include "files/SettingsDocument.h"
#include "link/CableConnection.h"
#include "main/window/MainFrame.h"
#include "protocol/window/SeriesWriteWindow.h"
#include "settings/window/ModuleEditorView.h"

namespace velinor {

void DeviceCommandsView::SeriesWriteActionExecute()
{
    if (!seriesWriteWindow_)
        seriesWriteWindow_ = new SeriesWriteWindow(
            connection_.link, [this](bool locked) { frame_.D1_Blokada(locked, false); }, frame_.frameWindow());
    seriesWriteWindow_->prepare(
        document_.Wybrany_Modul, [this](int moduleCode) { return editor_.panelBlock(moduleCode); }, frame_.texts());
    seriesWriteWindow_->show();
}

} // namespace velinor
