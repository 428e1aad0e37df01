// A write with one fault on the cable, once through the window and once through velinor: both
// claim the same about the module, and the claim matches the block the simulator holds.
#include "CliTest.h"
#include "DeviceSupport.h"

#include "lang/OwnTexts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace velinor;

namespace {

// What the window's box says the module holds, in velinor's words for it.
QString windowClaim(const QString& box, int language)
{
    const auto says = [&box, language](OwnText text) { return box.contains(ownText(text, language)); };
    if (says(OwnText::kModuleHoldsOldSettings))
        return QStringLiteral("old");
    const QString differencesFound = ownText(OwnText::kVerifyFound, language).section(QLatin1Char('%'), 0, 0);
    if (says(OwnText::kModuleHoldsOtherSettings) || box.contains(differencesFound))
        return QStringLiteral("other");
    if (says(OwnText::kModuleHoldsUnknown) || says(OwnText::kCancelledDuringWrite))
        return QStringLiteral("unknown");
    return QStringLiteral("new");
}

} // namespace

void CliTest::faultedWriteClaimsAlikeFromBothFrontEnds_data()
{
    QTest::addColumn<QString>("fault"); // as KESTO_SIM_BEHAVIOUR names it, counted from velinor's start
    QTest::addColumn<QString>("claim");
    // To the module: identity query 0-2, read frame 3-5, write frame 6-8, data 9-19. From it:
    // identity answer 0, block 1-12, go-ahead 13, acknowledgement 14.
    // The module took the retried frames as its data, then a later attempt went through.
    QTest::newRow("go-ahead lost, module waits for data for ever") << "fault-from=lost@13,data-timeout=0" << "new";
    QTest::newRow("stray byte before the go-ahead") << "fault-from=stray@13" << "new";
    QTest::newRow("acknowledgement doubled") << "fault-from=duplicated@14" << "new";
    QTest::newRow("module code of the data flipped") << "fault-to=bit-flipped@9" << "other";
    // A module short of a byte gives up waiting and says nothing; the write is tried again.
    QTest::newRow("a data byte lost") << "fault-to=lost@12" << "new";
    QTest::newRow("a data byte doubled") << "fault-to=duplicated@12" << "other";
    QTest::newRow("go-ahead turned into a refusal") << "fault-from=bit-flipped@13" << "old";
}

void CliTest::faultedWriteClaimsAlikeFromBothFrontEnds()
{
    QFETCH(QString, fault);
    QFETCH(QString, claim);

    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    QVERIFY(openOnModule(form, folder_.filePath("good.kesto"), 10));
    // Set now, the fault counts from the window's write, as it counts from velinor's start.
    playModule(fault);
    MessageBoxLog boxes;
    form.D1_Vantor_Zapisz_ustawienia();
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(windowClaim(boxes.texts().constFirst(), form.texts().Nr_Jezyka), claim);

    const VelinorRun run = runVelinor(folder_.path(), {"write", "good.kesto", "--yes", "--json"}, "C",
                                      simulatedModule("deka-s", fault));
    const QJsonObject written = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(written.value("moduleHolds").toString(), claim);
    QCOMPARE(written.value("verified").toBool(), claim == QLatin1String("new"));
}
