/*
 * Checks the program's translated texts slot by slot and language by language. The table tests
 * take a fresh TextTable from filledTable() and read it either straight from
 * Tablica_WJ[language].FM[slot] or through text(), which goes by Nr_Jezyka. Some tests pin exact
 * wordings, others sweep the whole table for gaps, leftover placeholders and texts equal to the
 * English one. The last cases leave the table aside and check the own texts and the fallback to
 * English, the latter on a small sample table made here. A function ending in _data feeds the test
 * of the same name, one run per row.
 */
#include "LangTest.h"

#include "cli/CliTexts.h"
#include "lang/CableCheckTexts.h"
#include "lang/OwnTexts.h"
#include "lang/TextTable.h"
#include "lang/TranslatedTexts.h"

#include <QtTest>

using namespace velinor;

namespace {

// Wczytaj_WJ_do_tablicy() is what puts the texts into the table, so a test that reads slots has to
// start from here. The table comes back by value, so a test may change Nr_Jezyka without touching
// the next one.
TextTable filledTable()
{
    TextTable table;
    table.Wczytaj_WJ_do_tablicy();
    return table;
}

} // namespace

// The rows pin texts to the character, because doubled, leading and trailing blanks count: slot 55
// is " (upper) " in English but " (oben)" in German. A wording changed in the table has to be
// changed in its row here as well. An empty expected text means that the slot must stay empty in
// that language.
void LangTest::slotTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");

    QTest::newRow("polish file menu") << int(kPolish) << 0 << "Plik";
    QTest::newRow("polish doubled blank inside") << int(kPolish) << 27 << "O  USB";
    QTest::newRow("polish group title with blanks at both ends") << int(kPolish) << 30 << " Operacje na plikach ";
    QTest::newRow("polish status padded with blanks") << int(kPolish) << 171
                                                      << "Stan połączenia: Brak podłączonego kabla Kesto-USB  ";
    QTest::newRow("english doubled blank inside") << int(kEnglish) << 81 << "Save  settings as...";
    QTest::newRow("english trailing blank") << int(kEnglish) << 42 << "Read settings ";
    QTest::newRow("english upper suffix") << int(kEnglish) << 55 << " (upper) ";
    QTest::newRow("english status padded") << int(kEnglish) << 170
                                           << "Connection status: Connected via a Kesto-USB cable     ";
    QTest::newRow("english exit question") << int(kEnglish) << 152 << "Are you sure want to exit ?";
    QTest::newRow("english second status label empty") << int(kEnglish) << 32 << "";
    QTest::newRow("german calling settings end in a blank") << int(kGerman) << 51 << "Klingeleinstellungen ";
    QTest::newRow("german clamp without trailing blank") << int(kGerman) << 52 << "Klemme Nr:";
    QTest::newRow("german upper suffix") << int(kGerman) << 55 << " (oben)";
    QTest::newRow("german exit question") << int(kGerman) << 152 << "Möchten Sie wirklich die Software beenden?";
    QTest::newRow("german status without blank") << int(kGerman) << 171
                                                 << "Verbindungsstatus:Kesto-USBKabel nicht angeschloßen";
    QTest::newRow("german driver text keeps its blank") << int(kGerman) << 151 << "Installieren Sie den USB Driver ";
    QTest::newRow("russian file menu") << int(kRussian) << 0 << "Файл";
    QTest::newRow("russian second status label empty") << int(kRussian) << 32 << "";
    QTest::newRow("russian no-cable status padded") << int(kRussian) << 171
                                                   << "Состояние связи: кабель Kesto-USB не подключен  ";
    QTest::newRow("russian terminal ends in a blank") << int(kRussian) << 52 << "Клемма № ";
    QTest::newRow("czech file for another device") << int(kCzech) << 116 << "Vybraný soubor je určen pro zařízení: ";
    QTest::newRow("czech button label ends in a blank") << int(kCzech) << 53 << "Volání tlačítkem ";
    QTest::newRow("czech upper suffix") << int(kCzech) << 55 << " (horním)";
    QTest::newRow("czech exit question") << int(kCzech) << 152 << "Opravdu chcete ukončit program?";
    QTest::newRow("slovak own text") << int(kSlovak) << 0 << "Súbor";
    QTest::newRow("slovak factory reset") << int(kSlovak) << 12 << "Výrobné nastavenia";
    QTest::newRow("slovak group title with blanks") << int(kSlovak) << 31 << " Moduly Velinor ";
    QTest::newRow("slovak second status label empty") << int(kSlovak) << 32 << "";
    QTest::newRow("slovak calling settings end in a blank") << int(kSlovak) << 51 << "Nastavenie volaní ";
    QTest::newRow("slovak filter names kesto") << int(kSlovak) << 82 << "Mod Velinor (*.kesto)|*.kesto";
    QTest::newRow("slovak status padded") << int(kSlovak) << 171 << "Stav pripojenia: kábel Kesto-USB nie je pripojený  ";
    QTest::newRow("polish never-filled slot") << int(kPolish) << 6 << "";
    QTest::newRow("czech never-filled slot") << int(kCzech) << 180 << "";
}

void LangTest::slotTexts()
{
    QFETCH(int, language);
    QFETCH(int, slot);
    QFETCH(QString, expected);

    TextTable table = filledTable();
    QCOMPARE(table.Tablica_WJ[language].FM[slot], expected);
    // The same slot is now read through text(), which has to pick the language from Nr_Jezyka. A
    // failure here comes after the direct comparison has passed, so the stored text is right and
    // the selection is wrong.
    table.Nr_Jezyka = language;
    QCOMPARE(table.text(slot), expected);
}

void LangTest::slotsNeverFilledStayEmptyInEveryLanguage()
{
    // Both ends belong to a range: {6, 9} stands for four slots and {19, 19} for one.
    const QList<std::pair<int, int>> emptyRanges = {
        {6, 9},     {13, 17},   {19, 19},   {33, 33},   {35, 39},   {44, 49},   {57, 79},
        {83, 115},  {117, 119}, {122, 122}, {125, 126}, {130, 130}, {135, 135}, {137, 141},
        {146, 150}, {154, 168}, {172, 173}, {178, 180},
    };
    const TextTable table = filledTable();
    int emptySlots = 0;
    for (const auto& [first, last] : emptyRanges) {
        for (int slot = first; slot <= last; ++slot, ++emptySlots) {
            for (int language = 0; language < kLanguageCount; ++language)
                QVERIFY2(table.Tablica_WJ[language].FM[slot].isEmpty(), qPrintable(QString::number(slot)));
        }
    }
    // Guards the list of ranges itself: a range dropped or mistyped changes the total, which
    // counts each slot once and not once per language.
    QCOMPARE(emptySlots, 116);
    // Every other slot holds text in Russian, Czech and Slovak.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Russian is the yardstick: Czech and Slovak must be filled exactly where it is. Slot 32
        // lies outside the ranges but is empty in Russian, so it has to be empty in the other two
        // as well.
        const bool filled = !table.Tablica_WJ[kRussian].FM[slot].isEmpty();
        QCOMPARE(!table.Tablica_WJ[kCzech].FM[slot].isEmpty(), filled);
        QCOMPARE(!table.Tablica_WJ[kSlovak].FM[slot].isEmpty(), filled);
    }
}

void LangTest::everyLanguageIsATranslation()
{
    // Texts that read the same as in English by nature: language names and "USB".
    const QList<int> sameInGerman = {22, 27};
    const TextTable table = filledTable();
    for (const FilledSlot& row : filledSlots()) {
        const QString english = table.Tablica_WJ[kEnglish].FM[row.slot];
        // With no English text there is nothing to translate, and a language that is empty there
        // too would wrongly count as untranslated.
        if (english.isEmpty())
            continue;
        for (int language : {kPolish, kGerman, kRussian, kCzech, kSlovak}) {
            // The exemption is for German alone; in slots 22 and 27 the other four languages must
            // still differ from English, as Polish does with "O  USB".
            if (language == kGerman && sameInGerman.contains(row.slot))
                continue;
            QVERIFY2(table.Tablica_WJ[language].FM[row.slot] != english,
                     qPrintable(QStringLiteral("slot %1 of language %2 is English").arg(row.slot).arg(language)));
        }
    }
}

void LangTest::everyTextInSixLanguages()
{
    // The names are picked by language number, so their order has to follow the numbering of the
    // languages.
    static const char* const kNames[kLanguageCount] = {"Polish", "English", "German", "Russian", "Czech", "Slovak"};
    // Matches a text that is nothing but a question mark and digits, with blanks allowed around
    // them: "?52" is a placeholder, "Are you sure want to exit ?" is not.
    const QRegularExpression placeholder(QStringLiteral("^\\s*\\?\\d+\\s*$"));
    const TextTable table = filledTable();
    QStringList missing;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Where Polish has a text every language has one; where it has none, none has.
        const bool filled = !table.Tablica_WJ[kPolish].FM[slot].isEmpty();
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString text = table.Tablica_WJ[language].FM[slot];
            // A placeholder is not empty and would pass for a translation in the second check, so
            // it is looked for first. The second condition is true in both bad cases: Polish has a
            // text and this language has none, or Polish has none and this language has one.
            if (placeholder.match(text).hasMatch())
                missing.append(QStringLiteral("text table slot %1: %2 is the placeholder \"%3\"")
                                   .arg(slot)
                                   .arg(QLatin1String(kNames[language]), text));
            else if (text.isEmpty() == filled)
                missing.append(QStringLiteral("text table slot %1: %2 is %3")
                                   .arg(slot)
                                   .arg(QLatin1String(kNames[language]),
                                        filled ? QStringLiteral("empty") : QStringLiteral("filled where Polish is not")));
        }
    }
    // The other text sources add their gaps to the same list, so one failing run names everything
    // left to translate instead of stopping at the first gap.
    missing += ownTextsLackingLanguages();
    missing += cableCheckTextsLackingLanguages();
    missing += cli::cliTextsLackingLanguages();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts to translate:\n").arg(missing.size())
                                           + missing.join(QLatin1Char('\n'))));
}

void LangTest::ownTextInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("polish") << int(kPolish) << "Plik ustawień dla: ";
    QTest::newRow("english") << int(kEnglish) << "Settings file for: ";
    QTest::newRow("german") << int(kGerman) << "Einstellungsdatei für: ";
    QTest::newRow("russian") << int(kRussian) << "Файл настроек для: ";
    QTest::newRow("czech") << int(kCzech) << "Soubor nastavení pro: ";
    QTest::newRow("slovak") << int(kSlovak) << "Súbor nastavení pre: ";
}

void LangTest::ownTextInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, expected);

    QCOMPARE(ownText(OwnText::kSettingsFileFor, language), expected);
}

namespace {

// Keys of the test's own keep the fallback case alive: in the program's tables it would vanish as
// soon as a row is translated.
enum class Sample { kThreeLanguages, kSixLanguages };

// A row written before its translation, beside a translated one.
constexpr std::array kSampleRows = {
    TranslatedText<Sample>{Sample::kThreeLanguages, "Przycisk", "Button", "Taste"},
    TranslatedText<Sample>{Sample::kSixLanguages, "Lokal", "Apartment", "Wohnung", "Квартира", "Byt", "Byt"},
};

} // namespace

void LangTest::untranslatedRowFallsBackToEnglish_data()
{
    // Russian, Czech and Slovak expect "Button" from the first sample row, which ends after its
    // German text, and their own words from the second. German has a text in both rows and must
    // not fall back.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("threeLanguageRow");
    QTest::addColumn<QString>("sixLanguageRow");

    QTest::newRow("polish") << int(kPolish) << "Przycisk" << "Lokal";
    QTest::newRow("german") << int(kGerman) << "Taste" << "Wohnung";
    QTest::newRow("russian") << int(kRussian) << "Button" << "Квартира";
    QTest::newRow("czech") << int(kCzech) << "Button" << "Byt";
    QTest::newRow("slovak") << int(kSlovak) << "Button" << "Byt";
}

void LangTest::untranslatedRowFallsBackToEnglish()
{
    QFETCH(int, language);
    QFETCH(QString, threeLanguageRow);
    QFETCH(QString, sixLanguageRow);

    QCOMPARE(textIn(kSampleRows, Sample::kThreeLanguages, language), threeLanguageRow);
    QCOMPARE(textIn(kSampleRows, Sample::kSixLanguages, language), sixLanguageRow);
    // The report holds one line, with the row's position, its English text and the languages it
    // lacks; the complete row adds nothing.
    QCOMPARE(rowsLackingLanguages(kSampleRows, QStringLiteral("Sample")),
             QStringList{"Sample row 0 \"Button\" lacks Russian, Czech, Slovak"});
}
