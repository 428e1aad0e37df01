/*
 * Drives the description box of the main window under different languages and checks both the text
 * that stays in it and the tooltip that explains a refusal. The _data functions supply the rows,
 * and each row runs against a fresh MainWindowFixture started with that row's language. Input
 * reaches the box by two routes, single key events and one whole insert, because the box refuses a
 * typed letter alone but an inserted string as a unit. Expected tips are built with the same text
 * functions as the program's, so a reworded text does not break the tests.
 */
#include "FilesTest.h"

#include "MainWindowFixture.h"

#include "files/DescriptionProblemText.h"
#include "lang/OwnTexts.h"
#include "lang/window/WrappedTip.h"

#include <QtTest>
#include <QLineEdit>
#include <QToolTip>

using namespace velinor;

namespace {

// Typed key by key, as a keyboard with any layout sends its letters.
void type(QWidget* box, const QString& text)
{
    // Sends one event per UTF-16 unit, so a character made of a surrogate pair would arrive in
    // halves; the emoji row uses the pasted column instead.
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

} // namespace

void FilesTest::descriptionBoxRefusesLettersTheFileCannotHold_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    // The core's refusal the box tells, as velinor tells it for --description; none when kept.
    QTest::addColumn<std::optional<DescriptionProblem>>("refusal");

    // Positions count from 1, in the text as it would have been with the refused input in it. The
    // optional is built here because QTest requires a row value to have exactly its column's type.
    const auto notHeld = [](char32_t character, int position) {
        return std::optional(DescriptionProblem{DescriptionFault::kNotInCodePage, character, position});
    };
    const auto control = [](char32_t character, int position) {
        return std::optional(DescriptionProblem{DescriptionFault::kControlCharacter, character, position});
    };
    const std::optional<DescriptionProblem> none;
    // Each of the four letters meets an empty box, so к is refused at position 1, not 4. The space
    // and the 5 are then accepted, and the tip for к must still be showing.
    QTest::newRow("russian: cyrillic typed is refused, the rest kept")
        << int(kRussian) << "Блок 5" << "" << " 5" << notHeld(U'к', 1); // the last refusal is shown
    // The five characters of "Nr 5 " stand before the insert, so its first letter is at 6. The 2
    // at the end would be allowed, yet it goes with the rest.
    QTest::newRow("russian: cyrillic pasted is refused whole")
        << int(kRussian) << "Nr 5 " << "подъезд 2" << "Nr 5 " << notHeld(U'п', 6);
    QTest::newRow("english: cyrillic refused as well") << int(kEnglish) << "" << "Блок" << "" << notHeld(U'Б', 1);
    QTest::newRow("czech: accented letter the code page lacks")
        << int(kCzech) << "" << "Peña" << "" << notHeld(U'ñ', 3);
    // The emoji counts as one character at position 6 although a QString stores it in two units.
    QTest::newRow("german: emoji") << int(kGerman) << "Haus " << QStringLiteral("😀") << "Haus "
                                   << notHeld(U'😀', 6);
    QTest::newRow("polish: tab pasted") << int(kPolish) << "Blok" << "\t5" << "Blok" << control(U'\t', 5);
    QTest::newRow("slovak: newline pasted") << int(kSlovak) << "" << "A\nB" << "" << control(U'\n', 2);
    QTest::newRow("english: escape pasted") << int(kEnglish) << "" << "\x1b[2J" << "" << control(U'\x1b', 1);
    QTest::newRow("polish letters kept") << int(kPolish) << "Żółta 7" << "" << "Żółta 7" << none;
    QTest::newRow("czech letters kept") << int(kCzech) << "Žižkova 7" << ", vchod B" << "Žižkova 7, vchod B" << none;
    QTest::newRow("slovak letters kept") << int(kSlovak) << "Štúrova ľ" << "" << "Štúrova ľ" << none;
    // The inserted e and the combining accent U+0301 must end up as the single letter U+00E9.
    QTest::newRow("letter and accent apart are kept as one") << int(kGerman) << "Caf" << QStringLiteral("e\u0301")
                                                             << QStringLiteral("Caf\u00e9") << none;
}

void FilesTest::descriptionBoxRefusesLettersTheFileCannotHold()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(std::optional<DescriptionProblem>, refusal);

    MainWindowFixture fixture(iniWithLanguage(language));
    TForm_Main& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* description = form.findChild<QLineEdit*>(QStringLiteral("Edit_Krotki_opis"));
    // QToolTip is shared by the whole application, so a tip left from earlier would spoil the
    // visibility check below.
    QToolTip::hideText();
    description->setFocus();
    type(description, typed);
    if (!pasted.isEmpty())
        description->insert(pasted);

    QCOMPARE(description->text(), kept);
    QCOMPARE(QToolTip::isVisible(), refusal.has_value());
    if (refusal)
        QCOMPARE(QToolTip::text(), wrappedTip({descriptionProblemText(*refusal, language)}));
    QToolTip::hideText();
}

void FilesTest::russianDescriptionTipSaysLatinLettersOnly_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("saysIt");
    QTest::newRow("russian") << int(kRussian) << true;
    QTest::newRow("czech") << int(kCzech) << false;
    QTest::newRow("english") << int(kEnglish) << false;
}

void FilesTest::russianDescriptionTipSaysLatinLettersOnly()
{
    QFETCH(int, language);
    QFETCH(bool, saysIt);

    MainWindowFixture fixture(iniWithLanguage(language));
    const QString tip = fixture.form().findChild<QLineEdit*>(QStringLiteral("Edit_Krotki_opis"))->toolTip();
    // The tip must name 50 as its number. With Russian a second text joins it and both go through
    // wrappedTip; the other languages show the first text unwrapped.
    const QString charactersTip = ownText(OwnText::kDescriptionTip, language).arg(50);
    const QString lettersTip = ownText(OwnText::kDescriptionLetters, language);
    QCOMPARE(tip, saysIt ? wrappedTip({charactersTip, lettersTip}) : charactersTip);
}
