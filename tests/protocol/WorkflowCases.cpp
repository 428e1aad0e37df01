// The read, write and reset workflows on the simulated module, without a front end.
#include "ProtocolTest.h"

#include "SimulatedCable.h"
#include "protocol/ModuleWorkflow.h"

#include <QtTest>

using namespace velinor;

// Qt's test tables hold only types known to its meta-type system. The optional is registered as a
// type of its own, so a row has to stream H(...) and not a bare HeldSettings.
Q_DECLARE_METATYPE(WorkflowEnd)
Q_DECLARE_METATYPE(std::optional<HeldSettings>)

namespace {

// The block written in these cases: every button of the module's panel numbered from 200 up.
BasicDataBlock newNumbers(int moduleCode)
{
    // The braces zero the whole block, so the bytes after button 10 are 0 and not left over from
    // the stack.
    BasicDataBlock block{};
    block[0] = std::uint8_t(moduleCode);
    // All ten buttons are filled whatever the module code. Button 1 gets 201 (0xC9) and button 10
    // gets 210, so each value still fits in a byte.
    for (int button = 1; button <= 10; ++button)
        block[button] = std::uint8_t(200 + button);
    return block;
}

// Answers as it is told, and counts what it was asked.
class ScriptedAnswers : public WorkflowQuestions {
public:
    explicit ScriptedAnswers(bool otherPanel = true) : otherPanel_(otherPanel) { }
    bool writeOtherPanel(int, int) override
    {
        // Counted before the answer is given, so a declined question counts as well as a confirmed
        // one.
        ++otherPanelAsked;
        return otherPanel_;
    }
    int otherPanelAsked = 0;

private:
    bool otherPanel_;
};

struct BoundLink {
    // QCOMPARE leaves the enclosing function with a plain return, which a constructor allows and a
    // helper returning a CableLink would not.
    BoundLink()
    {
        QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
        pauseOnSimulatorClock(link);
    }
    CableLink link;
};

} // namespace

// Each row pairs a simulated module with the ending it must lead to. moduleHoldsNew is checked
// against the simulator's own block, while heldAfter is what the outcome claims, so the two can
// differ: after a failed read-back the module holds the new numbers but the claim is kUnknown. An
// empty H() means that the outcome makes no claim, as in the rows that end before anything is
// written.
void ProtocolTest::workflowEndsAsTheModuleBehaves_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("chosenPanel"); // 0: none chosen
    QTest::addColumn<WorkflowEnd>("end");
    QTest::addColumn<bool>("moduleHoldsNew");
    QTest::addColumn<std::optional<HeldSettings>>("heldAfter");
    QTest::addColumn<bool>("acknowledgementLost");
    using H = std::optional<HeldSettings>;
    QTest::newRow("ok: written, read back") << "" << 10 << WorkflowEnd::kDone << true << H(HeldSettings::kNew) << false;
    QTest::newRow("silent module") << "silent" << 10 << WorkflowEnd::kNoSupportedModule << false << H() << false;
    QTest::newRow("unsupported code") << "identity=77" << 10 << WorkflowEnd::kNoSupportedModule << false << H()
                                      << false;
    // Unlike code 77 above, code 7 is recognised but has no panel to take numbers from, so it has
    // an ending of its own.
    QTest::newRow("module without panel")
        << "identity=7" << 10 << WorkflowEnd::kModuleWithoutPanel << false << H() << false;
    QTest::newRow("no cable") << "cable=absent" << 10 << WorkflowEnd::kNoCable << false << H() << false;
    QTest::newRow("write refused, read back: old settings")
        << "refuse-write" << 10 << WorkflowEnd::kWriteRefused << false << H(HeldSettings::kOld) << false;
    // The module may have taken a go-ahead the program never heard: only a read-back could tell.
    QTest::newRow("no go-ahead, nothing read back: unknown")
        << "ignore=2:100" << 10 << WorkflowEnd::kWriteFailed << false << H(HeldSettings::kUnknown) << false;
    // The read-back decides, not the acknowledgement: a lost acknowledgement still ends in kDone
    // when the new settings are read back.
    QTest::newRow("ack lost, module holds the new settings")
        << "no-ack" << 10 << WorkflowEnd::kDone << true << H(HeldSettings::kNew) << true;
    QTest::newRow("ack lost, module holds its old settings")
        << "no-ack,forget-write" << 10 << WorkflowEnd::kWriteFailed << false << H(HeldSettings::kOld) << false;
    QTest::newRow("ack lost, module holds other settings")
        << "no-ack,part-write=4" << 10 << WorkflowEnd::kWriteFailed << false << H(HeldSettings::kOther) << false;
    // The module's block is the same as in the row with the lost acknowledgement and old settings.
    // Only the acknowledgement differs, and it turns kWriteFailed into kVerifyDifference.
    QTest::newRow("acknowledged, module kept its old settings")
        << "forget-write" << 10 << WorkflowEnd::kVerifyDifference << false << H(HeldSettings::kOld) << false;
    QTest::newRow("acknowledged, read-back failed")
        << "ignore=4:100" << 10 << WorkflowEnd::kReadBackFailed << true << H(HeldSettings::kUnknown) << false;
    // A module with code 6 meets panel 10. The scripted answer is yes only for panel 9, so this
    // row is declined.
    QTest::newRow("another kind than the panel, declined")
        << "identity=6" << 10 << WorkflowEnd::kDeclined << false << H() << false;
    QTest::newRow("another kind than the panel, confirmed")
        << "identity=6" << 9 << WorkflowEnd::kDone << true << H(HeldSettings::kNew) << false;
}

void ProtocolTest::workflowEndsAsTheModuleBehaves()
{
    QFETCH(QString, module);
    QFETCH(int, chosenPanel);
    QFETCH(WorkflowEnd, end);
    QFETCH(bool, moduleHoldsNew);
    QFETCH(std::optional<HeldSettings>, heldAfter);
    QFETCH(bool, acknowledgementLost);
    playModule(module);
    BoundLink bound;
    // Only the row that confirms another kind says yes: the Hexa there is asked about the Nona panel.
    ScriptedAnswers answers(chosenPanel == 9);
    WorkflowOutcome outcome;
    {
        // The inner scope destroys the command before the checks, so the handle count at the end
        // is taken after it has gone.
        DeviceCommand command(bound.link);
        outcome = ModuleWorkflow(command, bound.link)
                      .write({newNumbers, chosenPanel ? std::optional(chosenPanel) : std::nullopt}, answers);
    }
    QCOMPARE(outcome.end, end);
    QCOMPARE(outcome.heldAfter, heldAfter);
    QCOMPARE(outcome.acknowledgementLost, acknowledgementLost);
    const QByteArray held = simulatorBlock();
    const int code = outcome.moduleCode;
    // Bytes 1 to 6 hold buttons 1 to 6, and 0xC9 to 0xCE are 201 to 206. Six are compared because
    // the smallest module written here, the Hexa, has no more buttons. An outcome without a module
    // code counts as not holding the new numbers.
    QCOMPARE(code != 0 && held.mid(1, 6) == QByteArray("\xC9\xCA\xCB\xCC\xCD\xCE"), moduleHoldsNew);
    // The question may come up only when module and chosen panel differ, and then just once: in
    // the declined row and in the confirmed one.
    QCOMPARE(answers.otherPanelAsked, end == WorkflowEnd::kDeclined || chosenPanel == 9 ? 1 : 0);
    QCOMPARE(outcome.verified, end == WorkflowEnd::kDone);
    if (end == WorkflowEnd::kVerifyDifference)
        QVERIFY(!outcome.differing.empty());
    QCOMPARE(kesto_sim_open_handles(), 0);
}

// The limits follow from how the workflow sends: identification, read and write frame take one
// FT_Write each, then the data goes byte by byte. A limit of 5 therefore falls on the second data
// byte.
void ProtocolTest::workflowHearsTheStopRequestBetweenTransactions_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("stopAfterWrites"); // FT_Write calls before the stop request is seen
    QTest::addColumn<bool>("dataSent"); // the write's data went out: it was not cut
    QTest::newRow("during the identification") << "silent" << 1 << false;
    QTest::newRow("after the read, before the write") << "" << 2 << false;
    QTest::newRow("during the write's data: it is finished") << "no-ack" << 5 << true;
}

void ProtocolTest::workflowHearsTheStopRequestBetweenTransactions()
{
    QFETCH(QString, module);
    QFETCH(int, stopAfterWrites);
    QFETCH(bool, dataSent);
    playModule(module);
    BoundLink bound;
    int writes = 0;
    // The comparison adds 1 for an FT_Write and 0 for other driver calls.
    bound.link.setCallTrace([&writes](const DriverCall& call) { writes += call.call == QLatin1String("FT_Write"); });
    // The count never falls, so once the limit is reached the request stays on for the rest of the
    // workflow.
    bound.link.setStopRequest([&writes, stopAfterWrites] { return writes >= stopAfterWrites; });
    ScriptedAnswers answers;
    WorkflowOutcome outcome;
    {
        DeviceCommand command(bound.link);
        outcome = ModuleWorkflow(command, bound.link).write({newNumbers, std::nullopt}, answers);
    }
    QCOMPARE(outcome.end, WorkflowEnd::kStopped);
    QCOMPARE(outcome.write.dataSent, dataSent);
    // The sum is the identification, read and write frames and the 11 data bytes, 20 in all. A
    // read-back frame would make it 23, so this also shows that the stop took effect straight
    // after the write.
    if (dataSent) // the data bytes and the acknowledgement's reads all went out: nothing cut
        QCOMPARE(simulatorWritten().size(), 3 + 3 + 3 + 11);
    QCOMPARE(kesto_sim_open_handles(), 0);
}
