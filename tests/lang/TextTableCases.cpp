#include "LangTest.h"

#include "lang/OwnTexts.h"
#include "lang/TextTable.h"

#include <QtTest>

using namespace velinor;

namespace {

TextTable filledTable()
{
    TextTable table;
    table.Wczytaj_WJ_do_tablicy();
    return table;
}

} // namespace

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
    QTest::newRow("russian placeholder") << int(kRussian) << 0 << "?0";
    QTest::newRow("russian placeholder for slot 32") << int(kRussian) << 32 << "?32";
    QTest::newRow("czech placeholder") << int(kCzech) << 116 << "?116";
    QTest::newRow("czech placeholder for no-cable status") << int(kCzech) << 171 << "?171";
    QTest::newRow("slovak own text") << int(kSlovak) << 0 << "Súbor";
    QTest::newRow("slovak placeholder") << int(kSlovak) << 12 << "?12";
    QTest::newRow("slovak placeholder with blanks") << int(kSlovak) << 31 << " ?31 ";
    QTest::newRow("slovak slot 32") << int(kSlovak) << 32 << " ?32 ";
    QTest::newRow("slovak placeholder with trailing blank") << int(kSlovak) << 51 << "?51 ";
    QTest::newRow("slovak filter names kesto") << int(kSlovak) << 82 << "Mod Velinor (*.kesto)|*.kesto";
    QTest::newRow("slovak status padded") << int(kSlovak) << 171
                                          << "Stav Pripojenie: Nie Kesto-USB kábel pripojený              ";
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
    table.Nr_Jezyka = language;
    QCOMPARE(table.text(slot), expected);
}

void LangTest::slotsNeverFilledStayEmptyInEveryLanguage()
{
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
    QCOMPARE(emptySlots, 116);
    // Every other slot holds text in Russian, Czech and Slovak.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const bool filled = !table.Tablica_WJ[kRussian].FM[slot].isEmpty();
        QCOMPARE(!table.Tablica_WJ[kCzech].FM[slot].isEmpty(), filled);
        QCOMPARE(!table.Tablica_WJ[kSlovak].FM[slot].isEmpty(), filled);
    }
}

void LangTest::germanAndSlovakAreTranslations()
{
    // Texts that read the same in English by nature: language names and "USB".
    const QList<int> sameInGerman = {22, 27, 32};
    const TextTable table = filledTable();
    for (const FilledSlot& row : filledSlots()) {
        const QString english = table.Tablica_WJ[kEnglish].FM[row.slot];
        const QString german = table.Tablica_WJ[kGerman].FM[row.slot];
        const QString slovak = table.Tablica_WJ[kSlovak].FM[row.slot];
        if (!sameInGerman.contains(row.slot))
            QVERIFY2(german != english, qPrintable(QStringLiteral("German slot %1 is English").arg(row.slot)));
        QVERIFY2(slovak != english, qPrintable(QStringLiteral("Slovak slot %1 is English").arg(row.slot)));
        QVERIFY2(!german.startsWith(QLatin1Char('?')), qPrintable(QStringLiteral("German slot %1").arg(row.slot)));
    }
}

void LangTest::ownTextFallsBackToEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("polish") << int(kPolish) << "Plik ustawień dla: ";
    QTest::newRow("english") << int(kEnglish) << "Settings file for: ";
    QTest::newRow("german") << int(kGerman) << "Einstellungsdatei für: ";
    QTest::newRow("russian shows english") << int(kRussian) << "Settings file for: ";
    QTest::newRow("czech shows english") << int(kCzech) << "Settings file for: ";
    QTest::newRow("slovak shows english") << int(kSlovak) << "Settings file for: ";
}

void LangTest::ownTextFallsBackToEnglish()
{
    QFETCH(int, language);
    QFETCH(QString, expected);

    QCOMPARE(ownText(OwnText::kSettingsFileFor, language), expected);
}
