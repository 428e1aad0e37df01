// Finding out which module hangs on the cable before a read or a write.
#include "main/FormMain.h"

#include "lang/MessageBoxFlags.h"
#include "protocol/Identification.h"

namespace velinor {

int TForm_Main::D1_Sprawdz_podpiete_urzadzenie()
{
    const Identification identification = D1_Otworz_transmisje(link, Kabel_Podlaczony == 1);
    showRtsOutcome(identification.rtsFlip);
    Typ_Podpietego_Modulu = identification.result;
    if (identification.result == kCableNotOpened) {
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
