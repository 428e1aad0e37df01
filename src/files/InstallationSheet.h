#pragma once

#include "settings/BasicDataBlock.h"

#include <QDate>
#include <QString>

#include <vector>

namespace velinor {

// What a sheet is made of: the settings as the editor holds them and the day it is made.
struct SheetSubject {
    QString description;
    int panel;              // the chosen panel, 2, 6, 9 or 10
    BasicDataBlock block;   // its file view holds the panel's call numbers
    QString settingsFile;   // empty while the settings have no file
    QDate date;
};

struct SheetField {
    QString label;
    QString value;
};

// One button: its number, the terminal it is wired to and the apartment it calls, or the word
// for off.
struct SheetRow {
    QString button;
    QString terminal;
    QString apartment;
};

// The installation sheet, one page for the building's documentation, in one language.
struct InstallationSheet {
    QString title;
    std::vector<SheetField> fields;
    SheetRow headings;
    std::vector<SheetRow> rows; // from the top button down, as on the panel
    QString notes;              // the heading of a box left for the installer's hand
    QString madeBy;             // the program and its version
};

InstallationSheet installationSheet(const SheetSubject& subject, int Nr_Jezyka);

} // namespace velinor
