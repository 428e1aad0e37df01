#pragma once

namespace velinor {

// The module the program deals with: identified on the cable, or named by a settings file.
struct ConnectedModule {
    int Typ_Podpietego_Modulu = 0; // 0: none that the program supports
    int Numer_Wersji = 0;
    // The last write of this session went unanswered and nothing was read back: the module may
    // still take bytes as data, so the next command warns first.
    bool mayAwaitData = false;
};

} // namespace velinor
