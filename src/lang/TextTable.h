#pragma once

#include <QString>

#include <array>

namespace velinor {

constexpr int kSlotCount = 181;
constexpr int kLanguageCount = 6;

// Language numbers, as stored in the INI file and used by the language menu.
enum LanguageNumber : int {
    kPolish = 0,
    kEnglish = 1,
    kGerman = 2,
    kRussian = 3,
    kCzech = 4,
    kSlovak = 5,
};

constexpr int kDefaultLanguage = kEnglish;

// One language's texts; an index into FM is a slot number. An empty text means no text.
struct TWJ {
    std::array<QString, kSlotCount> FM;
};

// One filled slot as the program carries it: its text in each language, in the order of the
// language numbers.
struct FilledSlot {
    int slot;
    const char* polish;
    const char* english;
    const char* german;
    const char* russian;
    const char* czech;
    const char* slovak;
};

// The constant contents: every slot that holds text in some language.
const std::array<FilledSlot, 65>& filledSlots();

// The texts of all six languages and the current language.
class TextTable {
public:
    // Fills every language once from the constant contents; slots not listed stay empty.
    void Wczytaj_WJ_do_tablicy();

    // Slot N of the current language, exactly as stored: no fallback to another language.
    QString text(int slot) const { return Tablica_WJ[Nr_Jezyka].FM[slot]; }

    std::array<TWJ, kLanguageCount> Tablica_WJ{};
    int Nr_Jezyka = kDefaultLanguage;
};

} // namespace velinor
