// Series programming from the Options menu: the series window, on the editor's numbers of the
// panel on screen.
#include "main/window/FormMain.h"

#include "protocol/window/SeriesWriteWindow.h"
#include "settings/BlockTransfers.h"

namespace velinor {

void TForm_Main::SeriesWriteActionExecute()
{
    if (!seriesWriteWindow)
        seriesWriteWindow = new SeriesWriteWindow(link, [this](bool locked) { D1_Blokada(locked, false); }, this);
    seriesWriteWindow->prepare(
        Wybrany_Modul,
        [this](int moduleCode) {
            BasicDataBlock block{};
            fillDeviceViewFromPanel(callNumbers, moduleCode, block);
            return block;
        },
        Teksty);
    seriesWriteWindow->show();
}

} // namespace velinor
