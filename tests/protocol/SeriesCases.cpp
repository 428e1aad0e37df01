// Series programming on the simulated module, modules plugged in and out through the
// simulator's plug file, without a front end.
#include "ProtocolTest.h"

#include "SimulatedCable.h"
#include "protocol/SeriesWorkflow.h"
#include "settings/ModuleKinds.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velinor;

// Lets the enum travel through the test table, from addColumn to QFETCH. The macro specializes a
// Qt template, so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(SeriesEnd)

namespace {

// The series starts from these numbers: button i calls 100 + i, whatever the module's kind.
BasicDataBlock startBlock(int moduleCode)
{
    // Starts as zeros, so buttons that the kind does not have stay 0: a Nona's nine numbers are
    // followed by a 0 in byte 10.
    BasicDataBlock block{};
    block[0] = std::uint8_t(moduleCode);
    // The code must be one that findModuleKind knows, as its result is used unchecked.
    for (int button = 1; button <= findModuleKind(moduleCode)->panel; ++button)
        block[button] = std::uint8_t(100 + button);
    return block;
}

// Declines every offer to write a module of another kind than the chosen panel, so such a module
// ends as failed instead of being written.
class RefuseOtherPanel : public WorkflowQuestions {
public:
    bool writeOtherPanel(int, int) override { return false; }
};

// The installer at the bench: between two looks of the series at the cable, one step of a
// script: "own" (the simulator's own module, which keeps what was written to it), a kind's
// name (a fresh module; "kind:refuse-write" or "kind:forget-write" one that behaves so), "out"
// (nothing on the cable) or "stop" (the stop request).
class Bench {
public:
    Bench(const QString& plugFile, const QStringList& steps) : plugFile_(plugFile), steps_(steps) { }

    // Plays one script step and returns false only when the plug file could not be changed. A stop
    // leaves the file alone, so the last module stays on the cable.
    bool nextStep()
    {
        // A script that has run out counts as success and changes nothing, so further looks at the
        // cable see the same module.
        if (next_ >= steps_.size())
            return true;
        const QString step = steps_[next_++];
        if (step == QLatin1String("stop")) {
            stopped_ = true;
            return true;
        }
        // Removing a file that is not there fails, so "out" must follow a step that plugged
        // something in.
        if (step == QLatin1String("out"))
            return QFile::remove(plugFile_);
        // Empty for a step without a colon. Both switches are then set to off, which ends the
        // behaviour of the module before.
        const QString behaviour = step.section(QLatin1Char(':'), 1);
        kesto_sim_set_refuse_write(behaviour == QLatin1String("refuse-write"));
        kesto_sim_set_forget_write(behaviour == QLatin1String("forget-write"));
        // The text goes to a temporary file that commit() puts in place whole, so the simulator
        // cannot read a half-written name.
        QSaveFile file(plugFile_);
        const QString name = step.section(QLatin1Char(':'), 0, 0);
        // "own" writes no bytes and write() then returns 0, hence the test for >= 0 and not > 0.
        return file.open(QIODevice::WriteOnly)
               && file.write(name == QLatin1String("own") ? QByteArray() : name.toLatin1()) >= 0 && file.commit();
    }

    bool stopped() const { return stopped_; }

private:
    QString plugFile_;
    QStringList steps_;
    qsizetype next_ = 0;
    bool stopped_ = false;
};

// Gives one report in the form the table uses, such as "written 2 Nona 111"; the last number is
// button 1 as found in the block.
QString described(const SeriesModule& module)
{
    static const QHash<SeriesStep, QString> steps = {{SeriesStep::kWritten, QStringLiteral("written")},
                                                     {SeriesStep::kAlreadyWritten, QStringLiteral("already")},
                                                     {SeriesStep::kFailed, QStringLiteral("failed")}};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(steps[module.step])
        .arg(module.number)
        .arg(QLatin1String(findModuleKind(module.moduleCode)->name))
        .arg(module.block[1]);
}

} // namespace

void ProtocolTest::seriesWritesEachModuleOnce_data()
{
    QTest::addColumn<QStringList>("bench");   // what the installer does before each look at the cable
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("chosenPanel");     // 0: none chosen, every kind written
    QTest::addColumn<QStringList>("reports"); // "written|already|failed NUMBER KIND BUTTON-1"
    QTest::addColumn<int>("openFailure");     // the number of the failure left open, 0 for none
    QTest::addColumn<SeriesEnd>("end");

    // Number n starts at 101 + (n - 1) * step: 101, 111 and 121 with step 10.
    QTest::newRow("one module after another, stepped")
        << QStringList{"own", "nona", "hexa", "stop"} << 10 << 0
        << QStringList{"written 1 Deka-S 101", "written 2 Nona 111", "written 3 Hexa 121"} << 0 << SeriesEnd::kStopped;
    // Three looks find the same module holding number 1, and only the first is reported.
    QTest::newRow("a module that stays is written once")
        << QStringList{"own", "own", "own", "stop"} << 10 << 0 << QStringList{"written 1 Deka-S 101"} << 0
        << SeriesEnd::kStopped;
    // The returning module is reported under its old number 1 and uses up no new one, so the Hexa
    // after it is number 3 with 121.
    QTest::newRow("an earlier module plugged in again is left as it is")
        << QStringList{"own", "nona", "own", "hexa", "stop"} << 10 << 0
        << QStringList{"written 1 Deka-S 101", "written 2 Nona 111", "already 1 Deka-S 101", "written 3 Hexa 121"}
        << 0 << SeriesEnd::kStopped;
    // The failure keeps number 2 and its 111 reserved. The next module takes both, which settles
    // the failure and leaves none open.
    QTest::newRow("a failed module written when plugged in again")
        << QStringList{"own", "hexa:refuse-write", "out", "hexa", "stop"} << 10 << 0
        << QStringList{"written 1 Deka-S 101", "failed 2 Hexa 111", "written 2 Hexa 111"} << 0 << SeriesEnd::kStopped;
    // With no "out" between the two looks the failure is reported once, and number 2 is still open
    // at the stop.
    QTest::newRow("a failed module stays until it goes")
        << QStringList{"own", "hexa:refuse-write", "hexa:refuse-write", "stop"} << 10 << 0
        << QStringList{"written 1 Deka-S 101", "failed 2 Hexa 111"} << 2 << SeriesEnd::kStopped;
    // Failure 2 is settled by the second Hexa, while failure 3 has no successor, so 3 is the
    // number left open.
    QTest::newRow("the last failure stays open")
        << QStringList{"own", "hexa:refuse-write", "out", "hexa", "nona:refuse-write", "stop"} << 10 << 0
        << QStringList{"written 1 Deka-S 101", "failed 2 Hexa 111", "written 2 Hexa 111", "failed 3 Nona 121"} << 3
        << SeriesEnd::kStopped;
    // Its block does not hold number 2's values after the write. That must give one failed report
    // and not a new module at the next look.
    QTest::newRow("a module that kept other numbers is not taken for a new one")
        << QStringList{"own", "deka:forget-write", "deka:forget-write", "stop"} << 10 << 0
        << QStringList{"written 1 Deka-S 101", "failed 2 Deka 111"} << 2 << SeriesEnd::kStopped;
    // The Nona does not fit panel 10 and is refused, so its number 2 and 111 pass on to the Deka.
    QTest::newRow("another kind than the panel chosen is not written")
        << QStringList{"own", "nona", "deka", "stop"} << 10 << 10
        << QStringList{"written 1 Deka-S 101", "failed 2 Nona 111", "written 2 Deka 111"} << 0 << SeriesEnd::kStopped;
    // The third module would start at 101 + 2 * 100 = 301, which does not fit a byte, so the Hexa
    // gets no report at all.
    QTest::newRow("numbers past 255 end the series before the write")
        << QStringList{"own", "nona", "hexa", "stop"} << 100 << 0
        << QStringList{"written 1 Deka-S 101", "written 2 Nona 201"} << 0 << SeriesEnd::kPast255;
    // The limit applies only to a module that needs new numbers; the first one is recognized, and
    // the series goes on until the stop.
    QTest::newRow("an earlier module plugged in again when the next numbers would pass 255")
        << QStringList{"own", "nona", "own", "stop"} << 100 << 0
        << QStringList{"written 1 Deka-S 101", "written 2 Nona 201", "already 1 Deka-S 101"} << 0
        << SeriesEnd::kStopped;
    QTest::newRow("step 0: every module the same numbers")
        << QStringList{"own", "nona", "hexa", "stop"} << 0 << 0
        << QStringList{"written 1 Deka-S 101", "written 2 Nona 101", "written 3 Hexa 101"} << 0 << SeriesEnd::kStopped;
}

void ProtocolTest::seriesWritesEachModuleOnce()
{
    QFETCH(QStringList, bench);
    QFETCH(int, step);
    QFETCH(int, chosenPanel);
    QFETCH(QStringList, reports);
    QFETCH(int, openFailure);
    QFETCH(SeriesEnd, end);

    QTemporaryDir folder;
    const QString plugFile = folder.filePath(QStringLiteral("plug"));
    Bench installer(plugFile, bench);
    // The first module is plugged in before the series starts, so its first look already finds
    // one.
    QVERIFY(installer.nextStep());
    kesto_sim_set_plug_file(qPrintable(plugFile));
    CableLink link;
    QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
    // The series' only long pause is its wait between two looks at the cable.
    link.setPause([&installer](int ms) {
        kesto_sim_sleep_ms(static_cast<unsigned>(ms));
        // QVERIFY returns from this lambda only: a failed step marks the test as failed, but the
        // series runs on.
        if (ms >= 100)
            QVERIFY(installer.nextStep());
    });
    link.setStopRequest([&installer] { return installer.stopped(); });
    RefuseOtherPanel answers;
    QStringList told;
    SeriesWorkflow series(link,
                          {&startBlock, chosenPanel ? std::optional<int>(chosenPanel) : std::nullopt, step, true, {}},
                          answers, [&told](const SeriesModule& module) {
                              QVERIFY(module.time.isValid());
                              told.append(described(module));
                          });
    const SeriesResult result = series.run();

    QCOMPARE(told, reports);
    QCOMPARE(result.end, end);
    // Counts the expected reports that contain "written"; "already" and "failed" entries do not.
    QCOMPARE(result.written, int(reports.filter(QStringLiteral("written")).size()));
    QCOMPARE(result.openFailure ? result.openFailure->number : 0, openFailure);
    // The link still exists here, so the handle must have been closed by the series and not by the
    // link's destructor.
    QCOMPARE(kesto_sim_open_handles(), 0);
}

void ProtocolTest::seriesWrittenModulesHoldTheirNumbers()
{
    QTemporaryDir folder;
    const QString plugFile = folder.filePath(QStringLiteral("plug"));
    Bench installer(plugFile, {"own", "nona", "own", "stop"});
    QVERIFY(installer.nextStep());
    kesto_sim_set_plug_file(qPrintable(plugFile));
    CableLink link;
    QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
    QByteArray nonaHeld;
    link.setPause([&](int ms) {
        kesto_sim_sleep_ms(static_cast<unsigned>(ms));
        if (ms < 100)
            return;
        // The Nona's block has to be read before the next step, which replaces the module on the
        // cable.
        if (simulatorBlock().startsWith('\x09'))
            nonaHeld = simulatorBlock();
        QVERIFY(installer.nextStep());
    });
    link.setStopRequest([&installer] { return installer.stopped(); });
    RefuseOtherPanel answers;
    SeriesWorkflow(link, {&startBlock, std::nullopt, 20, true, {}}, answers, {}).run();

    // Number 2 with step 20 starts at 121, hex 79; nine buttons run up to 81 and the tenth byte
    // stays 00.
    QCOMPARE(nonaHeld.toHex(' '), QByteArray("09 79 7a 7b 7c 7d 7e 7f 80 81 00"));
    // The stop left the simulator's own module plugged in, and it still holds 101 to 110, hex 65
    // to 6e, from its first visit.
    QCOMPARE(simulatorBlock().toHex(' '), QByteArray("0a 65 66 67 68 69 6a 6b 6c 6d 6e"));
}
