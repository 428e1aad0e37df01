// Finding out which module hangs on the cable before a read or a write.
#include "main/window/FormMain.h"

#include "lang/window/MessageBoxFlags.h"
#include "protocol/DeviceCommand.h"

namespace velinor {

int TForm_Main::D1_Sprawdz_podpiete_urzadzenie(DeviceCommand& command)
{
    FoundModule found;
    runCommandStep([&] { found = command.findModule(Kabel_Podlaczony == 1); });
    const Identification& identification = found.identification;
    showRtsOutcome(identification.rtsFlip);
    Typ_Podpietego_Modulu = identification.result;
    if (found.search == ModuleSearch::kCableNotOpened) {
        MessageBox(Teksty.text(132), QString(), kButtonsOk | kIconWarning);
        return 0;
    }
    Numer_Wersji = identification.Numer_Wersji;
    D1_Opisz_wersje();
    // An unsupported answer ends the command here, as no answer does: the user has been warned,
    // and the link is closed.
    if (Typ_Podpietego_Modulu == 0)
        endDeviceCommand();
    return Typ_Podpietego_Modulu;
}

} // namespace velinor
