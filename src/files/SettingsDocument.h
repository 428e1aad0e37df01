#pragma once

#include "settings/BasicDataBlock.h"

#include <QString>

namespace velinor {

// The settings the window works on: the module's block, the panel chosen, and the file they
// belong to.
struct SettingsDocument {
    BasicDataBlock Dane_Podstawowe{};
    int Wybrany_Modul = 0;
    QString Nazwa_Pliku; // empty for settings never saved or opened
    qint32 Kod_Urzadzenia = 0;
    qint32 Wersja_Pliku = 0;
    // The settings file the block came from, when it was cut short, and its size: a write to a
    // module asks first. Empty once a module's or new settings replace them.
    QString shortFileOpened;
    qsizetype shortFileOpenedSize = 0;
};

} // namespace velinor
