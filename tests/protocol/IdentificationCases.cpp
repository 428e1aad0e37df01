// Which module hangs on the cable: the query, the RTS flip and the second chance.
#include "ProtocolTest.h"

#include "SimulatedCable.h"
#include "protocol/Identification.h"

#include <QtTest>

using namespace velinor;

namespace {

// A link without a window: the simulator's driver is loaded, and pauses run on the simulator's
// clock, so repeated attempts cost no real waiting.
struct BoundLink {
    CableLink link;

    BoundLink()
    {
        link.Wczytaj_Sterownik(simulatorLibrary());
        pauseOnSimulatorClock(link);
    }
};

} // namespace

void ProtocolTest::identification_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("cableSeen");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("numerWersji");
    QTest::addColumn<int>("queries");
    QTest::addColumn<bool>("rtsDriven");
    QTest::newRow("Nona at once, no RTS change") << "identity=9" << true << 9 << 9 << 1 << false;
    QTest::newRow("answer 7 accepted as 14") << "identity=7" << true << 14 << 14 << 1 << false;
    QTest::newRow("answers only after the RTS flip") << "rts" << true << 10 << 10 << 2 << true;
    QTest::newRow("silent even after the flip") << "silent" << true << 0 << 0 << 2 << true;
    // The result is 0 as for silence, but the version number keeps the code 3 that the module
    // gave.
    QTest::newRow("unsupported code") << "identity=3" << true << 0 << 3 << 2 << true;
    // The second query is still made; only the flip between the two depends on the cable having
    // been seen.
    QTest::newRow("no flip when the last poll saw no cable") << "rts" << false << 0 << 0 << 2 << false;
    QTest::newRow("cable cannot be opened") << "cable=absent" << true << int(kCableNotOpened) << 0 << 0 << false;
}

void ProtocolTest::identification()
{
    QFETCH(QString, module);
    QFETCH(bool, cableSeen);
    QFETCH(int, result);
    QFETCH(int, numerWersji);
    QFETCH(int, queries);
    QFETCH(bool, rtsDriven);
    playModule(module);
    BoundLink bound;
    const Identification identification = D1_Otworz_transmisje(bound.link, cableSeen);
    QCOMPARE(identification.result, result);
    QCOMPARE(identification.Numer_Wersji, numerWersji);
    // A query is three attempts when the module says nothing, one when it answers.
    QCOMPARE(simulatorWritten().count(QByteArray::fromHex("1F0121")) > 0, queries > 0);
    QCOMPARE(identification.rtsFlip.lineDriven, rtsDriven);
    QCOMPARE(kesto_sim_rts(), rtsDriven ? 1 : 0);
    QVERIFY(identification.rtsFlip.failures.empty());
    // Whatever the module said, the link is left open for the caller to close.
    QCOMPARE(bound.link.isOpen(), result != kCableNotOpened);
    QCOMPARE(kesto_sim_open_handles(), result != kCableNotOpened ? 1 : 0);
    const QStringList calls = simulatorCalls();
    QCOMPARE(calls.count(QStringLiteral("FT_SetRts")), rtsDriven ? 1 : 0);
    // Each query opens the cable once, the flip opens it once more, and a failed opening counts
    // too: "rts" gives 2 + 1 = 3, and the absent cable gives 0 + 0 + 1 = 1.
    QCOMPARE(calls.count(QStringLiteral("FT_OpenEx")), queries + (rtsDriven ? 1 : 0) + (result == kCableNotOpened ? 1 : 0));
}

void ProtocolTest::silentIdentificationsFlipRtsOneWayAndBack()
{
    playModule(QStringLiteral("silent"));
    BoundLink bound;
    QCOMPARE(bound.link.rtsState(), RtsState::kNeverDriven);
    QCOMPARE(D1_Otworz_transmisje(bound.link, true).result, 0);
    QCOMPARE(bound.link.rtsState(), RtsState::kSet);
    QCOMPARE(kesto_sim_rts(), 1);
    // Identification leaves the link open, so it is closed here before the next one. The link
    // object stays the same, because it remembers the RTS state that decides the direction of the
    // next flip.
    bound.link.Zamknij_USB();
    QCOMPARE(D1_Otworz_transmisje(bound.link, true).result, 0);
    QCOMPARE(bound.link.rtsState(), RtsState::kCleared);
    QCOMPARE(kesto_sim_rts(), 0);
    const QStringList calls = simulatorCalls();
    // The filter keeps the order of the calls, so this proves one set followed by one clear, with
    // no further change of the line.
    QCOMPARE(calls.filter(QRegularExpression(QStringLiteral("^FT_(Set|Clr)Rts$"))),
             QStringList({QStringLiteral("FT_SetRts"), QStringLiteral("FT_ClrRts")}));
}
