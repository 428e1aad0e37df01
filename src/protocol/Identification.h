#pragma once

#include "link/CableLink.h"

namespace velinor {

// D1_Otworz_transmisje's answer when the cable cannot be opened.
constexpr int kCableNotOpened = -1;

struct Identification {
    int result = 0;      // kCableNotOpened, an accepted module code, or 0 when no supported module answered
    int Numer_Wersji = 0; // the code of the last identity query
    RtsOutcome rtsFlip;  // the RTS flip between the two queries, when there was one
};

// Opens the link and asks the module who it is; a silent module, or one with a code the
// program does not know, gets a second chance with the RTS line flipped. On an accepted code
// the link stays open; on kCableNotOpened it is closed; otherwise the caller closes it.
Identification D1_Otworz_transmisje(CableLink& link, bool Kabel_Podlaczony);

} // namespace velinor
