#include "FilesTest.h"

#include "MainWindowFixture.h"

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
    QTest::addColumn<bool>("told");

    QTest::newRow("russian: cyrillic typed is refused, the rest kept")
        << int(kRussian) << "Блок 5" << "" << " 5" << true;
    QTest::newRow("russian: cyrillic pasted is refused whole")
        << int(kRussian) << "Nr 5 " << "подъезд 2" << "Nr 5 " << true;
    QTest::newRow("english: cyrillic refused as well") << int(kEnglish) << "" << "Блок" << "" << true;
    QTest::newRow("polish letters kept") << int(kPolish) << "Żółta 7" << "" << "Żółta 7" << false;
    QTest::newRow("czech letters kept") << int(kCzech) << "Žižkova 7" << ", vchod B" << "Žižkova 7, vchod B" << false;
    QTest::newRow("slovak letters kept") << int(kSlovak) << "Štúrova ľ" << "" << "Štúrova ľ" << false;
    QTest::newRow("accented letter saved plain is kept") << int(kRussian) << "Peña" << "" << "Peña" << false;
}

void FilesTest::descriptionBoxRefusesLettersTheFileCannotHold()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(bool, told);

    MainWindowFixture fixture(iniWithLanguage(language));
    TForm_Main& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* description = form.findChild<QLineEdit*>(QStringLiteral("Edit_Krotki_opis"));
    QToolTip::hideText();
    description->setFocus();
    type(description, typed);
    if (!pasted.isEmpty())
        description->insert(pasted);

    QCOMPARE(description->text(), kept);
    QCOMPARE(QToolTip::isVisible(), told);
    if (told)
        QCOMPARE(QToolTip::text(), wrappedTip({ownText(OwnText::kDescriptionLetters, language)}));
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
    const QString charactersTip = ownText(OwnText::kDescriptionTip, language).arg(50);
    const QString lettersTip = ownText(OwnText::kDescriptionLetters, language);
    QCOMPARE(tip, saysIt ? wrappedTip({charactersTip, lettersTip}) : charactersTip);
}
