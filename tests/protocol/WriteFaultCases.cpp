// One fault at every byte of a write, through the shared workflow on the virtual clock: what the
// outcome claims about the module must match the block the simulator holds in the end.
#include "ProtocolTest.h"

#include "SimulatedCable.h"
#include "WireFaultPlan.h"
#include "protocol/ModuleWorkflow.h"

#include <QtTest>

using namespace velinor;

Q_DECLARE_METATYPE(WriteFaultPlan)

namespace {

// Bytes of a clean write and its read-back in each direction, with some to spare for retries.
constexpr long kBytesToModule = 20; // write frame 3, data 11, read-back frame 3
constexpr long kBytesFromModule = 16; // go-ahead 1, acknowledgement 1, read-back reply 12
constexpr long kDriverWrites = 18;   // write frame 1, data 11, then the read-back's frames

BasicDataBlock faultTestNumbers(int moduleCode)
{
    BasicDataBlock block{};
    block[0] = std::uint8_t(moduleCode);
    for (int button = 1; button <= 10; ++button)
        block[button] = std::uint8_t(100 + button);
    return block;
}

// Arms the fault just before the write, so that its position counts from the write's first byte.
class ArmBeforeWrite : public WorkflowQuestions {
public:
    ArmBeforeWrite(const WriteFaultPlan& plan, CableLink& link) : plan_(plan), link_(link) { }
    bool writeOtherPanel(int, int) override { return true; }
    bool beforeWrite(int, const BasicDataBlock&, bool) override
    {
        plan_.arm(link_, writesSinceArmed);
        return true;
    }
    int writesSinceArmed = -1000000; // the stop request counts only once armed

private:
    const WriteFaultPlan& plan_;
    CableLink& link_;
};

void addRows(WriteFault fault, bool toModule, long positions, const char* timeoutName, int dataTimeoutMs)
{
    for (long position = 0; position < positions; ++position)
        QTest::addRow("%s %s %ld, data time-out %s", writeFaultName(fault), toModule ? "to module" : "from module",
                      position, timeoutName)
            << WriteFaultPlan{fault, toModule, position} << dataTimeoutMs;
}

} // namespace

void ProtocolTest::everyWriteFaultEndsInATrueClaim_data()
{
    QTest::addColumn<WriteFaultPlan>("plan");
    QTest::addColumn<int>("dataTimeoutMs");
    const std::pair<const char*, int> timeouts[] = {{"default", 100}, {"none", 0}};
    for (const auto& [timeoutName, dataTimeoutMs] : timeouts) {
        for (WriteFault fault : kWireFaults) {
            addRows(fault, true, kBytesToModule, timeoutName, dataTimeoutMs);
            addRows(fault, false, kBytesFromModule, timeoutName, dataTimeoutMs);
        }
        addRows(WriteFault::kPulledCable, true, kBytesToModule, timeoutName, dataTimeoutMs);
        addRows(WriteFault::kStopRequest, true, kDriverWrites, timeoutName, dataTimeoutMs);
    }
}

void ProtocolTest::everyWriteFaultEndsInATrueClaim()
{
    QFETCH(WriteFaultPlan, plan);
    QFETCH(int, dataTimeoutMs);
    kesto_sim_set_data_timeout(dataTimeoutMs);
    CableLink link;
    QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
    pauseOnSimulatorClock(link);
    ArmBeforeWrite questions(plan, link);
    link.setCallTrace([&questions](const DriverCall& call) {
        questions.writesSinceArmed += call.call == QLatin1String("FT_Write");
    });
    const QByteArray before = simulatorBlock();
    WorkflowOutcome outcome;
    {
        DeviceCommand command(link);
        outcome = ModuleWorkflow(command, link).write({faultTestNumbers, std::nullopt}, questions);
    }
    QVERIFY(outcome.writeStarted);
    const BasicDataBlock written = faultTestNumbers(outcome.moduleCode);
    const QByteArray writtenBytes(reinterpret_cast<const char*>(written.data()), kDeviceViewSize);
    const QString claim = QLatin1String(moduleHoldsKey(outcome));
    const QString contradiction =
        claimContradiction(claim, outcome.end == WorkflowEnd::kDone, before, writtenBytes, simulatorBlock());
    QVERIFY2(contradiction.isEmpty(), qPrintable(contradiction + QStringLiteral(": ") + claim + QStringLiteral(", ")
                                                 + simulatorBlock().toHex(' ')));
    // A module left waiting for its data takes whatever comes next: the outcome must not have
    // a known block for it.
    if (kesto_sim_module_awaits_data())
        QVERIFY2(outcome.mayAwaitData || claim == QLatin1String("unknown"), qPrintable(claim));
    QCOMPARE(kesto_sim_open_handles(), 0);
}

void ProtocolTest::moduleWaitsForItsDataAsLongAsItsTimeOut_data()
{
    QTest::addColumn<int>("dataTimeoutMs");
    QTest::addColumn<int>("gapMs"); // between the go-ahead and the read frame
    QTest::addColumn<bool>("readAnswered");
    QTest::newRow("default time-out, read frame just after") << 100 << 50 << false;
    QTest::newRow("default time-out, read frame after it") << 100 << 150 << true;
    QTest::newRow("no time-out, read frame long after") << 0 << 60000 << false;
}

void ProtocolTest::moduleWaitsForItsDataAsLongAsItsTimeOut()
{
    QFETCH(int, dataTimeoutMs);
    QFETCH(int, gapMs);
    QFETCH(bool, readAnswered);
    kesto_sim_set_data_timeout(dataTimeoutMs);
    CableLink link;
    QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
    pauseOnSimulatorClock(link);
    QCOMPARE(link.Otworz_USB(), d2xx::FT_OK);
    const std::uint8_t writeFrame[] = {0x0C, 0x00, 0x0D};
    link.Wyslij_USB(writeFrame, 3); // its go-ahead is never read
    link.pause(gapMs);
    const std::uint8_t readFrame[] = {0x0B, 0x00, 0x0C};
    link.drainInput(); // the go-ahead
    link.Wyslij_USB(readFrame, 3);
    std::uint8_t reply[12] = {};
    link.Odbierz_USB(reply, 12);
    QCOMPARE(reply[11] == 0xFD, readAnswered);
    // Still waiting, the module took the read frame as the first bytes of its data.
    QCOMPARE(kesto_sim_module_awaits_data() == 1, !readAnswered);
    link.Zamknij_USB();
}
