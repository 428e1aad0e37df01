/*
 * Turns the editor's settings into the words of a one-page sheet, in the language asked for.
 * installationSheet takes a SheetSubject and gives back ready texts, so whoever lays out the page
 * needs no look at the block. Button rows come from panelRows and keep its order. The settings
 * file is not read here: its path is only cut down to the name.
 */
#include "files/InstallationSheet.h"

#include "info/VersionCheck.h"
#include "lang/OwnTexts.h"
#include "lang/TextTable.h"
#include "settings/PanelRows.h"

#include <QFileInfo>
#include <QLocale>

namespace velinor {

namespace {

// The sheet writes its date as its language does.
QLocale sheetLocale(int Nr_Jezyka)
{
    // A number that is none of these languages gets British dates, not the system's own.
    switch (Nr_Jezyka) {
    case kPolish:
        return QLocale(QLocale::Polish, QLocale::Poland);
    case kGerman:
        return QLocale(QLocale::German, QLocale::Germany);
    case kRussian:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case kCzech:
        return QLocale(QLocale::Czech, QLocale::Czechia);
    case kSlovak:
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    default:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
}

} // namespace

InstallationSheet installationSheet(const SheetSubject& subject, int Nr_Jezyka)
{
    const auto text = [Nr_Jezyka](OwnText own) { return ownText(own, Nr_Jezyka); };
    InstallationSheet sheet;
    sheet.title = text(OwnText::kInstallationSheet);
    const QString file = subject.settingsFile.isEmpty() ? text(OwnText::kNotSaved)
                                                        : QFileInfo(subject.settingsFile).fileName();
    sheet.fields = {
        {text(OwnText::kDescription), subject.description},
        {text(OwnText::kModule), panelModels(subject.panel)},
        {text(OwnText::kFile), file},
        {text(OwnText::kDate), sheetLocale(Nr_Jezyka).toString(subject.date, QLocale::LongFormat)},
    };
    sheet.headings = {text(OwnText::kButton), text(OwnText::kTerminal), text(OwnText::kApartment)};
    // Button i is wired to terminal i, as the 10-button panel's terminal labels say.
    for (const PanelRow& row : panelRows(subject.block, subject.panel)) {
        // One text serves both the button and the terminal column.
        const QString button = QString::number(row.button);
        sheet.rows.push_back({button, button, callNumberText(row.callNumber, Nr_Jezyka)});
    }
    sheet.notes = text(OwnText::kNotes);
    // Trimming drops the blank left at the end when programFileVersion gives an empty text.
    sheet.madeBy = (QStringLiteral("Mod Velinor ") + programFileVersion()).trimmed();
    return sheet;
}

} // namespace velinor
