#include "protocol/Identification.h"

#include "protocol/Transactions.h"
#include "settings/ModuleKinds.h"

namespace velinor {

Identification D1_Otworz_transmisje(CableLink& link, bool Kabel_Podlaczony)
{
    Identification outcome;
    if (link.Otworz_USB() != d2xx::FT_OK) {
        outcome.result = kCableNotOpened;
        return outcome;
    }
    outcome.Numer_Wersji = D1_Odczytaj_Numer_wersji(link);
    if (isAcceptedModuleCode(outcome.Numer_Wersji)) {
        outcome.result = outcome.Numer_Wersji;
        return outcome;
    }

    if (link.stopRequested())
        return outcome;
    // A module that keeps silent may answer once the RTS line has changed: flip it the other
    // way than last time.
    link.Zamknij_USB();
    outcome.rtsFlip = link.rtsState() == RtsState::kSet ? link.Kasuj_RTS(Kabel_Podlaczony)
                                                        : link.Ustaw_RTS(Kabel_Podlaczony);
    if (link.Otworz_USB() == d2xx::FT_OK)
        outcome.Numer_Wersji = D1_Odczytaj_Numer_wersji(link);
    outcome.result = isAcceptedModuleCode(outcome.Numer_Wersji) ? outcome.Numer_Wersji : 0;
    return outcome;
}

} // namespace velinor
