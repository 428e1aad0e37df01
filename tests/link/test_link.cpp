// The cable link: binding the driver, the link operations, RTS, and the connection monitor.
#include "MainWindowFixture.h"
#include "MessageBoxLog.h"
#include "SimTrace.h"
#include "SimulatedCable.h"
#include "link/CableDiagnosis.h"
#include "link/DriverLocation.h"
#include "link/FtErrorText.h"
#include "link/window/StatusLamp.h"
#include "protocol/Transactions.h"

#include <QtTest>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velinor;

namespace {

// The build passes the path of the library that lacks FT_ClrRts.
QString partialDriver()
{
    return QStringLiteral(PARTIAL_DRIVER_LIBRARY);
}

// A link bound to the simulator but not yet opened; a test that needs the cable calls Otworz_USB()
// itself. A failed binding ends the whole run through qFatal, because a QVERIFY here would leave
// only the constructor and let the test go on with an unbound link.
struct BoundLink {
    CableLink link;

    BoundLink()
    {
        if (link.Wczytaj_Sterownik(simulatorLibrary()).status != DriverLoadStatus::kLoaded)
            qFatal("the simulator does not bind");
        pauseOnSimulatorClock(link);
    }
};

// A driver call as a short line for the tables: "FT_Write out 1F0121 0".
QString callLine(const DriverCall& call)
{
    // A call that moves no bytes leaves their place empty but keeps the blanks on both sides, so
    // an unanswered read becomes "FT_Read in  0" and an opening "FT_OpenEx -  0". The expected
    // lists below depend on that double blank.
    const char* direction = call.direction == DriverDirection::kOut  ? "out"
                            : call.direction == DriverDirection::kIn ? "in"
                                                                     : "-";
    return QStringLiteral("%1 %2 %3 %4")
        .arg(call.call, QLatin1String(direction), QString::fromLatin1(call.bytes.toHex().toUpper()))
        .arg(call.status);
}

} // namespace

// One value for both RTS buttons, so that a single QCOMPARE checks captions and enabled states
// together. The defaulted operator== takes in a new member by itself, but buttonsOf() and
// toString() have to be extended by hand.
struct RtsButtons {
    QString setCaption;
    bool setEnabled;
    QString clearCaption;
    bool clearEnabled;

    bool operator==(const RtsButtons&) const = default;
};

// The buttons are found by object name, so a rename in the form has to be followed here and in the
// click lists of rtsButtons_data().
inline RtsButtons buttonsOf(TForm_Main& form)
{
    auto* set = form.findChild<QPushButton*>(QStringLiteral("Button_wlaczRTS"));
    auto* clear = form.findChild<QPushButton*>(QStringLiteral("Button_wylaczRTS"));
    return {set->text(), set->isEnabled(), clear->text(), clear->isEnabled()};
}

// QCOMPARE finds this overload through the type's namespace when it prints a mismatch. The text is
// allocated by QTest::toString and is freed by the test framework, so a pointer to a local or
// static buffer must not be returned instead.
inline char* toString(const RtsButtons& buttons)
{
    return QTest::toString(QStringLiteral("%1 (%2), %3 (%4)")
                               .arg(buttons.setCaption)
                               .arg(buttons.setEnabled)
                               .arg(buttons.clearCaption)
                               .arg(buttons.clearEnabled));
}

// Lets the type stand as a test data column and be fetched with QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(RtsButtons)

class LinkTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so the call
    // lists and clock readings of one row do not carry over into the next.
    void init() { resetSimulatorOnVirtualClock(); }

    // Tells four outcomes apart: bound, file not found, file found but not loadable, and library
    // loaded but short of a call. An empty detail means that the detail is not compared, not that
    // it has to be empty.
    void driverBinding_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::newRow("simulator") << simulatorLibrary() << int(DriverLoadStatus::kLoaded) << "";
        QTest::newRow("missing path") << "/nonexistent/libftd2xx.so" << int(DriverLoadStatus::kNotFound) << "";
        QTest::newRow("missing bare name") << "libno-such-driver.so" << int(DriverLoadStatus::kNotFound) << "";
        QTest::newRow("not a library") << QStringLiteral(NOT_A_LIBRARY) << int(DriverLoadStatus::kLoadFailed) << "";
        QTest::newRow("lacks a call") << partialDriver() << int(DriverLoadStatus::kEntryPointMissing) << "FT_ClrRts";
    }

    void driverBinding()
    {
        QFETCH(QString, library);
        QFETCH(int, status);
        QFETCH(QString, detail);
        CableLink link;
        const DriverLoad outcome = link.Wczytaj_Sterownik(library);
        QCOMPARE(int(outcome.status), status);
        if (!detail.isEmpty())
            QCOMPARE(outcome.detail, detail);
        // Anything but a full binding counts as no driver at all: the library that lacks just
        // FT_ClrRts leaves the link in the same mode as a missing file.
        QCOMPARE(link.Tryb_bez_komunikacji(), status != int(DriverLoadStatus::kLoaded));
        // Without a bound driver nothing opens and nothing is called.
        if (link.Tryb_bez_komunikacji())
            QCOMPARE(link.Otworz_USB(), d2xx::FT_DEVICE_NOT_FOUND);
    }

    // A driver named without a folder is looked for beside the program (the build tree), then
    // in the driver folder of the installed tree, laid out here as the install rules lay it.
    void driverLocation_data()
    {
        QTest::addColumn<QStringList>("files"); // under a scratch root; a trailing slash makes a folder
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("located"); // under the root; empty: the name as given
        const QString program = QStringLiteral(INSTALL_BINDIR "/");
        const QString drivers = QStringLiteral(DRIVER_INSTALL_DIR "/");
        const QString name = QStringLiteral("libkesto-tty.so");
        QTest::newRow("build tree: beside the program") << QStringList{program + name} << name << program + name;
        QTest::newRow("installed tree: in the driver folder") << QStringList{drivers + name} << name << drivers + name;
        QTest::newRow("both: the program's own folder first")
            << QStringList{program + name, drivers + name} << name << program + name;
        QTest::newRow("neither: left to the system loader") << QStringList{program + "mod-velinor"} << name << "";
        // The trailing slash makes a folder called libkesto-tty.so beside the program, which a
        // lookup that asks only whether the name exists would take for the driver.
        QTest::newRow("a folder of that name is no library") << QStringList{program + name + "/"} << name << "";
        // Both files exist below the two searched folders, so a lookup that joined the given path
        // to either of them would find one. The expected result is still the path as given.
        QTest::newRow("path given: used as given")
            << QStringList{program + "drivers/" + name, drivers + "drivers/" + name} << "drivers/" + name << "";
    }

    void driverLocation()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, library);
        QFETCH(QString, located);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString& file : files) {
            const QString path = root.filePath(file);
            // A name with a trailing slash is created as a folder itself; for any other name just
            // its parent folders are made, and the file follows below.
            QVERIFY(QDir().mkpath(file.endsWith(QLatin1Char('/')) ? path : QFileInfo(path).path()));
            // Opening for writing creates an empty file, which is enough because the lookup has to
            // go by place and name and not by content.
            if (!file.endsWith(QLatin1Char('/')))
                QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        }
        const QString programFolder = root.filePath(QStringLiteral(INSTALL_BINDIR));
        // The comparison is of path texts: a library that is found comes back with its full path
        // under the root, one that is not found comes back unchanged.
        QCOMPARE(locateDriverLibrary(library, programFolder), located.isEmpty() ? library : root.filePath(located));
    }

    // After a failed FT_OpenEx neither the baud rate nor the timeouts may be set, as there is no
    // handle to set them on; those rows expect the one call alone. The driver's status has to
    // reach the caller unchanged.
    void openSetsTheLineUpAndTellsWhyItCannot_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QStringList>("calls");
        const QStringList setUp = {"FT_OpenEx", "FT_SetBaudRate", "FT_SetTimeouts"};
        QTest::newRow("plugged in") << "" << quint32(d2xx::FT_OK) << setUp;
        QTest::newRow("absent") << "cable=absent" << quint32(d2xx::FT_DEVICE_NOT_FOUND) << QStringList{"FT_OpenEx"};
        QTest::newRow("held by another program") << "cable=held" << quint32(d2xx::FT_DEVICE_NOT_OPENED)
                                                 << QStringList{"FT_OpenEx"};
    }

    void openSetsTheLineUpAndTellsWhyItCannot()
    {
        QFETCH(QString, cable);
        QFETCH(quint32, status);
        QFETCH(QStringList, calls);
        // The cable's state has to be set before the link is opened, since the opening is what
        // meets it.
        playModule(cable);
        BoundLink bound;
        QCOMPARE(bound.link.Otworz_USB(), status);
        QCOMPARE(bound.link.isOpen(), status == d2xx::FT_OK);
        QCOMPARE(simulatorCalls(), calls);
        // Runs in the failed rows too: closing after an opening that did not succeed must not
        // reach the driver, so FT_Close is counted once for the plugged-in cable and zero times
        // for the others.
        bound.link.Zamknij_USB();
        bound.link.Zamknij_USB(); // closing a closed link calls nothing
        QCOMPARE(simulatorCalls().count(QStringLiteral("FT_Close")), status == d2xx::FT_OK ? 1 : 0);
        QCOMPARE(kesto_sim_open_handles(), 0);
    }

    // The link keeps one handle; opening it again must not leave the first one open on the cable.
    void openingAnOpenLinkClosesItFirst()
    {
        BoundLink bound;
        QCOMPARE(bound.link.Otworz_USB(), d2xx::FT_OK);
        QCOMPARE(bound.link.Otworz_USB(), d2xx::FT_OK);
        QVERIFY(bound.link.isOpen());
        QCOMPARE(kesto_sim_open_handles(), 1);
        const QStringList open = {"FT_OpenEx", "FT_SetBaudRate", "FT_SetTimeouts"};
        // Seven calls in this order: three to open, FT_Close for the first handle, three to open
        // again. Closing after the second opening would hold two handles for a moment.
        QCOMPARE(simulatorCalls(), open + QStringList{"FT_Close"} + open);
        bound.link.Zamknij_USB();
        QCOMPARE(kesto_sim_open_handles(), 0);
    }

    void closedLinkMovesNothing()
    {
        BoundLink bound;
        const std::uint8_t frame[] = {0x1F, 0x01, 0x21};
        bound.link.Wyslij_USB(frame, 3);
        // The buffer is filled with a marker, so any write by the read call would show. On a
        // closed link the caller's bytes stay as they were; they are not zeroed.
        std::uint8_t buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        bound.link.Odbierz_USB(buffer, 4);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 4), QByteArray(4, char(0xEE)));
        QCOMPARE(simulatorCalls(), QStringList());
    }

    void shortReadLeavesTheBufferTail()
    {
        BoundLink bound;
        QCOMPARE(bound.link.Otworz_USB(), d2xx::FT_OK);
        const std::uint8_t query[] = {0x1F, 0x01, 0x21};
        // Sending does not drop earlier answers, so the five of them pile up in the receive buffer
        // and are fetched by one read.
        for (int i = 0; i < 5; ++i)
            bound.link.Wyslij_USB(query, 3); // five one-byte answers
        std::uint8_t buffer[12];
        std::fill(std::begin(buffer), std::end(buffer), 0xEE);
        const long long start = kesto_sim_now_ms();
        bound.link.Odbierz_USB(buffer, 12);
        // The read asks for 12 bytes, finds 5 and waits for the other 7 until it gives up after
        // 500 ms on the simulator's clock. The 5 answers of value 10 stand in front and the last 7
        // places keep their 0xEE, so a caller must not take the whole buffer for an answer.
        QCOMPARE(kesto_sim_now_ms() - start, 500);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 12), QByteArray(5, char(10)) + QByteArray(7, char(0xEE)));
    }

    // A demo polls for days: the simulator keeps the newest calls and bytes in memory, and
    // drops the older ones.
    void simulatorKeepsTheNewestTraffic()
    {
        BoundLink bound;
        QCOMPARE(bound.link.Otworz_USB(), d2xx::FT_OK);
        // As many queries as the trace keeps lines: with the three opening calls before them, the
        // first lines are already pushed out when this loop ends.
        const std::uint8_t query[] = {0x1F, 0x01, 0x21};
        for (std::size_t poll = 0; poll < sim::kTraceLinesKept; ++poll)
            bound.link.Wyslij_USB(query, 3);
        // Bytes the module takes for no frame, more of them than are kept; the last ones differ.
        QByteArray noise(64 * 1024, char(0x55));
        // The loop also runs when sent equals the limit, so more than the limit goes out and no
        // query byte stays among those kept. Were the limit 128 KiB, three blocks or 192 KiB would
        // be sent. Blocks this large add few trace lines, which the check of the first line below
        // needs.
        for (std::size_t sent = 0; sent <= sim::kTraceBytesKept; sent += noise.size())
            bound.link.Wyslij_USB(reinterpret_cast<const std::uint8_t*>(noise.constData()), noise.size());
        const QByteArray last = QByteArray::fromHex("1F0222AA");
        bound.link.Wyslij_USB(reinterpret_cast<const std::uint8_t*>(last.constData()), last.size());

        // Called without a buffer, the function returns the length of the text. The second call
        // passes one byte more for the closing zero, which QByteArray always has room for behind
        // its data.
        QByteArray trace(static_cast<qsizetype>(kesto_sim_trace(nullptr, 0)), '\0');
        kesto_sim_trace(trace.data(), trace.size() + 1);
        const QList<QByteArray> lines = trace.split('\n');
        // The line break at the very end makes split() return one empty piece more than there are
        // lines, so the newest call is the last piece but one.
        QCOMPARE(lines.size(), qsizetype(sim::kTraceLinesKept) + 1); // the text ends with a line break
        QVERIFY(lines.last().isEmpty());
        QVERIFY2(!trace.contains("FT_OpenEx"), lines.first().constData());
        QVERIFY2(lines[lines.size() - 2].endsWith(" FT_Write 1F 02 22 AA -> 0"), lines[lines.size() - 2].constData());
        // The oldest line kept is still a query: the noise blocks and the last frame pushed out
        // some of the queries, not all of them.
        QVERIFY(lines.first().endsWith(" FT_Write 1F 01 21 -> 0"));

        QByteArray written(static_cast<qsizetype>(kesto_sim_written(nullptr, 0)), '\0');
        // Bytes and calls have separate limits, so the same traffic leaves queries in the call
        // trace but none among the written bytes.
        QCOMPARE(written.size(), qsizetype(sim::kTraceBytesKept));
        kesto_sim_written(reinterpret_cast<unsigned char*>(written.data()), written.size());
        // The newest bytes must be whole and in order: one full block of noise, then the four
        // bytes of the last frame.
        QVERIFY(written.endsWith(noise + last));
        QVERIFY(!written.contains(QByteArray::fromHex("1F0121")));

        kesto_sim_clear_trace();
        QCOMPARE(kesto_sim_trace(nullptr, 0), std::size_t(0));
        QCOMPARE(kesto_sim_written(nullptr, 0), std::size_t(0));
        bound.link.Zamknij_USB();
    }

    // Answers left unread by an earlier exchange are dropped, without waiting; what comes after
    // the drain is the next frame's answer alone.
    void drainDropsWhatEarlierExchangesLeft()
    {
        BoundLink bound;
        QCOMPARE(bound.link.Otworz_USB(), d2xx::FT_OK);
        const std::uint8_t query[] = {0x1F, 0x01, 0x21};
        bound.link.Wyslij_USB(query, 3);
        bound.link.Wyslij_USB(query, 3); // two answers, both left unread
        const long long start = kesto_sim_now_ms();
        bound.link.drainInput();
        // No time may pass on the simulator's clock: the drain takes what is already there and
        // does not sit out a read timeout as a plain read for more bytes would.
        QCOMPARE(kesto_sim_now_ms() - start, 0);
        bound.link.Wyslij_USB(query, 3);
        std::uint8_t buffer[2] = {0xEE, 0xEE};
        bound.link.Odbierz_USB(buffer, 2);
        // One answer and one untouched marker. Had the two old answers stayed, the read would have
        // brought 0A 0A, and the old ones would have passed for the reply to the third query.
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 2), QByteArray::fromHex("0AEE"));
        QVERIFY(simulatorCalls().contains(QStringLiteral("FT_Purge")));
    }

    // The trace sees every call the link makes, what it moved and what the driver returned,
    // also the statuses the link itself goes on without.
    void callTraceSeesEveryDriverCall_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("calls");
        const QStringList setUp = {"FT_OpenEx -  0", "FT_SetBaudRate -  0", "FT_SetTimeouts -  0"};
        // Before each frame the link asks what is left in the receive buffer.
        const QStringList query = {"FT_GetQueueStatus -  0", "FT_Write out 1F0121 0", "FT_Read in 0A 0"};
        // An empty read with status 0 is a timeout and not a driver error. The identity query is
        // then sent again, three times in all, before the link is closed.
        const QStringList unanswered = {"FT_GetQueueStatus -  0", "FT_Write out 1F0121 0", "FT_Read in  0"};
        // The cable goes after two of the frame's three bytes, yet the line shows all of 1F0121:
        // the trace holds what was handed to the driver. The read is still tried after the failed
        // write.
        const QStringList lost = {"FT_Write out 1F0121 4", "FT_Read in  4"};
        const QStringList firstLost = QStringList{"FT_GetQueueStatus -  0"} + lost;
        // In the first round the cable is still there when the buffer is asked about, so the
        // status is 0; from the second round on that call fails with 4 as well. The rounds go on
        // all the same, and the link is closed at the end.
        const QStringList laterLost = QStringList{"FT_GetQueueStatus -  4"} + lost;
        const QStringList close = {"FT_Close -  0"};
        QTest::newRow("identity query") << "" << "identify" << setUp + query + close;
        QTest::newRow("silent module: three queries") << "silent" << "identify"
                                                       << setUp + unanswered + unanswered + unanswered + close;
        QTest::newRow("cable pulled in the first frame") << "pull-after=2" << "identify"
                                                         << setUp + firstLost + laterLost + laterLost + close;
        QTest::newRow("absent cable") << "cable=absent" << "identify" << QStringList{"FT_OpenEx -  2"};
        QTest::newRow("cable held by another program") << "cable=held" << "identify" << QStringList{"FT_OpenEx -  3"};
        // An RTS action opens and closes the cable by itself and sets neither baud rate nor
        // timeouts, unlike an opening through Otworz_USB().
        QTest::newRow("RTS set") << "" << "set RTS" << QStringList{"FT_OpenEx -  0", "FT_SetRts -  0", "FT_Close -  0"};
        QTest::newRow("RTS cleared") << "" << "clear RTS"
                                     << QStringList{"FT_OpenEx -  0", "FT_ClrRts -  0", "FT_Close -  0"};
        QTest::newRow("RTS on an absent cable") << "cable=absent" << "set RTS" << QStringList{"FT_OpenEx -  2"};
    }

    void callTraceSeesEveryDriverCall()
    {
        QFETCH(QString, cable);
        QFETCH(QString, action);
        QFETCH(QStringList, calls);
        playModule(cable);
        BoundLink bound;
        QStringList traced;
        // Set before the first opening, or the FT_OpenEx line would be lost from the list.
        bound.link.setCallTrace([&traced](const DriverCall& call) { traced.append(callLine(call)); });
        if (action == QLatin1String("set RTS")) {
            bound.link.Ustaw_RTS(true);
        } else if (action == QLatin1String("clear RTS")) {
            bound.link.Kasuj_RTS(true);
        } else if (bound.link.Otworz_USB() == d2xx::FT_OK) {
            D1_Odczytaj_Numer_wersji(bound.link);
            bound.link.Zamknij_USB();
        }
        QCOMPARE(traced, calls);
        // The simulator counts its calls by itself, so a driver call made past the trace shows up
        // as a difference here even if the expected list lacks it too.
        QCOMPARE(traced.size(), simulatorCalls().size()); // no call left out
    }

    void driverErrorTexts_data()
    {
        // Qt Test checks each value of a row against its column's type, so the statuses are
        // written as 0u, 1u and so on to match quint32; a plain int would stop the run.
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0u << "FT_SetRTS - Status 0..." << "FT_OK";
        QTest::newRow("1") << 1u << "FT_SetRTS - Invalid Handle..." << "FT_INVALID_HANDLE";
        QTest::newRow("2") << 2u << "FT_SetRTS - Device Not Found...." << "FT_DEVICE_NOT_FOUND";
        QTest::newRow("3") << 3u << "FT_SetRTS - Device Not Opened..." << "FT_DEVICE_NOT_OPENED";
        QTest::newRow("4") << 4u << "FT_SetRTS - General IO Error..." << "FT_IO_ERROR";
        QTest::newRow("5") << 5u << "FT_SetRTS - Insufficient Resources..." << "FT_INSUFFICIENT_RESOURCES";
        QTest::newRow("6") << 6u << "FT_SetRTS - Invalid Parameter ..." << "FT_INVALID_PARAMETER";
        // A status outside the table still gives a usable text and name, both made from its
        // number. Status 0 is mixed: it has the name FT_OK, but its text is the general "Status
        // 0...".
        QTest::newRow("beyond the published ones") << 18u << "FT_SetRTS - Status 18..." << "18";
    }

    void driverErrorTexts()
    {
        QFETCH(quint32, status);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(ftErrorText(QStringLiteral("FT_SetRTS"), status), text);
        QCOMPARE(ftStatusName(status), name);
    }

    // The hidden RTS buttons through the main window: captions, enabled states and errors.
    void rtsButtons_data()
    {
        // The column cableSeen is what the last poll found, cable is the state at the moment of
        // the click. The two differ in the last row, where the cable goes in between.
        QTest::addColumn<QString>("cable");
        QTest::addColumn<bool>("cableSeen");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<RtsButtons>("buttons");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("line");
        // The captions tell the state as well as the action: after setting, the first button reads
        // "RTS ustawiony" and is disabled while the other offers to clear, and after clearing it
        // is the other way round. A failed or skipped attempt has to leave the starting captions.
        const RtsButtons start{"Włącz RTS", true, "Wyłącz RTS", true};
        const RtsButtons set{"RTS ustawiony", false, "Kasuj RTS", true};
        const RtsButtons cleared{"Ustaw RTS", true, "RTS skasowany", false};
        QTest::newRow("set") << "" << true << QStringList{"Button_wlaczRTS"} << set << QStringList() << 1;
        QTest::newRow("set, then cleared")
            << "" << true << QStringList{"Button_wlaczRTS", "Button_wylaczRTS"} << cleared << QStringList() << 0;
        QTest::newRow("no cable at the last poll: nothing tried") << "" << false << QStringList{"Button_wlaczRTS"}
                                                                  << start << QStringList() << 0;
        QTest::newRow("cable gone since the poll") << "cable=absent" << true << QStringList{"Button_wlaczRTS"} << start
                                                   << QStringList{"Open_USB_Device_By_Device_Description - Device Not Found...."}
                                                   << 0;
    }

    void rtsButtons()
    {
        QFETCH(QString, cable);
        QFETCH(bool, cableSeen);
        QFETCH(QStringList, clicks);
        QFETCH(RtsButtons, buttons);
        QFETCH(QStringList, errors);
        QFETCH(int, line);
        MainWindowFixture window;
        TForm_Main& form = window.form();
        // This poll runs with the cable plugged in and must find it; the flag is then overwritten
        // to play what the row says the last poll saw. The module is set up after that, so a row
        // can take the cable away behind the flag's back.
        form.Timer_USBTimer();
        QCOMPARE(form.connection.Kabel_Podlaczony, quint8(1));
        form.connection.Kabel_Podlaczony = cableSeen ? 1 : 0;
        playModule(cable);
        // Drops the calls of the poll above, which would otherwise spoil the check that a click
        // without a seen cable calls nothing.
        kesto_sim_clear_trace();
        MessageBoxLog boxes;
        for (const QString& name : clicks)
            form.findChild<QPushButton*>(name)->click();
        QCOMPARE(buttonsOf(form), buttons);
        QCOMPARE(boxes.texts(), errors);
        for (const MessageBoxLog::Shown& box : boxes.boxes)
            QCOMPARE(box.icon, QMessageBox::Critical);
        // The RTS line keeps its level although the handle is closed again: after setting it reads
        // 1 with no handle open.
        QCOMPARE(kesto_sim_rts(), line);
        QCOMPARE(kesto_sim_open_handles(), 0);
        if (!cableSeen)
            QCOMPARE(simulatorCalls(), QStringList());
    }

    // The lamp, its two labels and the flag follow the cable from one poll to the next.
    void monitorFollowsTheCable()
    {
        MainWindowFixture window;
        TForm_Main& form = window.form();
        auto* lamp = form.findChild<StatusLamp*>(QStringLiteral("StatusBar"));
        auto* connection = form.findChild<QLabel*>(QStringLiteral("Label_statusbar1"));
        auto* module = form.findChild<QLabel*>(QStringLiteral("Label2_statusbar1"));
        QCOMPARE(connection->text(), QStringLiteral("info"));
        // The monitor does not run before the splash has ended, so the polls below are made by
        // hand and no timer can slip one in between.
        QVERIFY(!form.usbTimer()->isActive());

        // A held cable is told as such, no longer as a cable that is not connected.
        const QString held = QStringLiteral("Cable held by another program");
        // The steps build on each other, as each poll starts from the state left by the one
        // before: present, gone, back, held. A held cable shows the lamp colour and flag of an
        // absent one and differs in its text alone.
        const struct {
            int cable;
            QColor lamp;
            int flag;
            QString text;
        } polls[] = {
            {KESTO_SIM_CABLE_PRESENT, StatusLamp::kCablePresent, 1, form.texts().text(170)},
            {KESTO_SIM_CABLE_ABSENT, StatusLamp::kCableAbsent, 0, form.texts().text(171)},
            {KESTO_SIM_CABLE_PRESENT, StatusLamp::kCablePresent, 1, form.texts().text(170)},
            {KESTO_SIM_CABLE_HELD, StatusLamp::kCableAbsent, 0, held},
        };
        for (const auto& poll : polls) {
            // Written again before each poll, so that an empty label afterwards can only come from
            // that poll. With the flag at 0 the label is cleared, for the held cable too.
            module->setText(QStringLiteral("Connected module version Nona"));
            kesto_sim_set_cable(poll.cable);
            form.Timer_USBTimer();
            QCOMPARE(lamp->color(), poll.lamp);
            QCOMPARE(form.connection.Kabel_Podlaczony, quint8(poll.flag));
            QCOMPARE(connection->text(), poll.text);
            // Only a missing cable clears the module's description.
            QCOMPARE(module->text(), poll.flag ? QStringLiteral("Connected module version Nona") : QString());
            // Painting must not change the state of the lamp, so the colour is read once more
            // after a forced repaint.
            lamp->repaint();
            QCOMPARE(lamp->color(), poll.lamp);
        }
        QCOMPARE(kesto_sim_open_handles(), 0);
    }

    void splashEndStartsTheMonitorWithOnePoll()
    {
        MainWindowFixture window;
        // Drops whatever the window's start has called, so that the list below shows the splash's
        // end alone.
        kesto_sim_clear_trace();
        window.form().Timer_SplashTimer();
        QVERIFY(window.form().usbTimer()->isActive());
        QCOMPARE(window.form().usbTimer()->interval(), 100);
        // One poll opens the cable, sets it up and closes it again, so between polls the monitor
        // does not hold it. The list has room for one poll only; the running timer has had no
        // chance to add a second.
        QCOMPARE(simulatorCalls(), QStringList({"FT_OpenEx", "FT_SetBaudRate", "FT_SetTimeouts", "FT_Close"}));
        QCOMPARE(window.form().connection.Kabel_Podlaczony, quint8(1));
    }

    // Without a usable driver the program starts, says so over its window once the splash has
    // gone, and never touches a cable. The status line says that it works with files only.
    void startWithoutDriver_data()
    {
        // The messages column lists the boxes that come before the install advice. Only the file
        // that is no library has one, so its row ends with two boxes and the other two rows with
        // one.
        QTest::addColumn<QString>("library");
        QTest::addColumn<QStringList>("messages"); // before slot 151
        QTest::addColumn<QString>("why");          // after it
        QTest::addColumn<QString>("statusLine");
        const QString noDriver = QStringLiteral("No USB driver: working with files only");
        QTest::newRow("missing") << "/nonexistent/libftd2xx.so" << QStringList()
                                 << "The cable driver /nonexistent/libftd2xx.so could not be loaded: " << noDriver;
        QTest::newRow("not a library") << QStringLiteral(NOT_A_LIBRARY) << QStringList{"Uwaga! Tryb bez komunikacji"}
                                       << QStringLiteral("The cable driver %1 could not be loaded: ").arg(NOT_A_LIBRARY)
                                       << noDriver;
        QTest::newRow("lacks a call") << partialDriver() << QStringList()
                                      << QStringLiteral("The library %1 lacks the D2XX driver call FT_ClrRts.")
                                             .arg(partialDriver())
                                      << QStringLiteral("Incomplete USB driver: working with files only");
    }

    void startWithoutDriver()
    {
        QFETCH(QString, library);
        QFETCH(QStringList, messages);
        QFETCH(QString, why);
        QFETCH(QString, statusLine);
        // Has to exist before the window, so that a box shown already during construction is
        // caught; the check for no texts below relies on it.
        MessageBoxLog boxes(QMessageBox::Yes); // Yes to the question when closing
        MainWindowFixture window({}, library);
        TForm_Main& form = window.form();
        QVERIFY(form.connection.link.Tryb_bez_komunikacji());
        QCOMPARE(boxes.texts(), QStringList()); // not before the window is there
        auto* connection = form.findChild<QLabel*>(QStringLiteral("Label_statusbar1"));
        QCOMPARE(connection->text(), statusLine);

        form.Timer_SplashTimer();
        QCOMPARE(boxes.texts().size(), messages.size() + 1);
        QCOMPARE(boxes.texts().mid(0, messages.size()), messages);
        const QString install = boxes.texts().last();
        // Only the start of the text is compared: the heading, an empty line and the reason. What
        // follows the reason is left open.
        QVERIFY2(install.startsWith(QStringLiteral("Install the USB driver!\r\n\r\n") + why), qPrintable(install));
        QCOMPARE(boxes.boxes.last().icon, QMessageBox::Warning);
        for (const MessageBoxLog::Shown& box : boxes.boxes)
            QCOMPARE(box.title, QStringLiteral("Mod Velinor v1.2"));
        // A second call of the splash's end must not repeat the boxes, so their number stays and
        // the status line keeps its text.
        form.Timer_SplashTimer(); // told once
        QCOMPARE(boxes.texts().size(), messages.size() + 1);
        QCOMPARE(connection->text(), statusLine);
        QCOMPARE(form.findChild<StatusLamp*>(QStringLiteral("StatusBar"))->color(), StatusLamp::kIdle);
        QCOMPARE(form.connection.Kabel_Podlaczony, quint8(0));

        QVERIFY(form.close());
        // Covers the whole run, closing included: a program without a driver must not have reached
        // the simulator by any path.
        QCOMPARE(simulatorCalls(), QStringList());
    }

    // An installer who installs the driver while the program runs gets it on Check again in the
    // cable-check window: the status line, the lamp and the monitor follow, with no restart.
    void checkAgainTakesADriverInstalledMeanwhile()
    {
        // Declared before the window, so it is destroyed after it: the folder and the library in
        // it last as long as the window that uses them.
        QTemporaryDir folder;
        // The path is fixed now but nothing lies there yet, so the window starts without a driver
        // and already knows where to look again.
        const QString library = folder.filePath(QFileInfo(simulatorLibrary()).fileName());
        MessageBoxLog boxes;
        MainWindowFixture window({}, library);
        TForm_Main& form = window.form();
        form.Timer_SplashTimer();
        form.findChild<QAction*>(QStringLiteral("CableCheckAction"))->trigger();
        auto* checkAgain = form.findChild<QPushButton*>(QStringLiteral("CheckAgainButton"));
        // A first try with the folder still empty shows that the check itself does not turn the
        // program into one with a driver: the diagnosis stays at no driver and the monitor stays
        // off.
        checkAgain->click(); // still none
        QCOMPARE(form.connection.cableDiagnosis.problem, CableProblem::kNoDriver);
        QVERIFY(!form.usbTimer()->isActive());

        QVERIFY(QFile::copy(simulatorLibrary(), library));
        // This click has to bind the library and poll the cable in one go; the checks follow at
        // once, without waiting for the timer.
        checkAgain->click();

        QVERIFY(!form.connection.link.Tryb_bez_komunikacji());
        QCOMPARE(form.connection.cableDiagnosis.problem, CableProblem::kFree);
        QCOMPARE(form.connection.Kabel_Podlaczony, quint8(1));
        QCOMPARE(form.findChild<StatusLamp*>(QStringLiteral("StatusBar"))->color(), StatusLamp::kCablePresent);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label_statusbar1"))->text(), form.texts().text(170));
        QVERIFY(form.usbTimer()->isActive());
        // Neither click adds a box: the failed check and the successful one are told in the window
        // and the status line.
        QCOMPARE(boxes.texts().size(), 1); // the one at the splash's end that said there was none
    }

    // The driver's own reason wins where it gives one; otherwise, as with the chip maker's
    // library, the status alone decides. What the driver writes is read defensively.
    void diagnosisFromStatusAndDriverReason_data()
    {
        // The first four rows pass no driver text, so the status alone decides; the others pass
        // lines of the form key=value. A holderPid of 0 stands for no holder known.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("told"); // what KestoTty_OpenFailure wrote; empty: no such call
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<qint64>("holderPid");
        using namespace d2xx;
        QTest::newRow("open succeeded") << int(FT_OK) << QByteArray() << int(CableProblem::kFree) << "" << "" << 0ll;
        QTest::newRow("status only: not found") << int(FT_DEVICE_NOT_FOUND) << QByteArray() << int(CableProblem::kNoCable)
                                                << "" << "" << 0ll;
        QTest::newRow("status only: not opened means held")
            << int(FT_DEVICE_NOT_OPENED) << QByteArray() << int(CableProblem::kHeld) << "" << "" << 0ll;
        // A status with no diagnosis of its own becomes a failed opening and keeps the driver's
        // name for it as the detail, so the cause is not lost.
        QTest::newRow("status only: any other names the status")
            << int(FT_IO_ERROR) << QByteArray() << int(CableProblem::kOpenFailed) << "" << "FT_IO_ERROR" << 0ll;
        QTest::newRow("driver: held, with its holder")
            << int(FT_DEVICE_NOT_OPENED)
            << QByteArray("kind=held\nnode=/dev/ttyUSB0\nreason=Resource temporarily unavailable\nholder-pid=42\n"
                          "holder-name=minicom\n")
            << int(CableProblem::kHeld) << "/dev/ttyUSB0" << "Resource temporarily unavailable" << 42ll;
        // The same status as in the row above, but the stated kind turns the result from held to
        // no permission. The keys that are left out give an empty detail and holder 0.
        QTest::newRow("driver: no permission, not held as the status alone would say")
            << int(FT_DEVICE_NOT_OPENED) << QByteArray("kind=permission\nnode=/dev/ttyUSB1\n")
            << int(CableProblem::kNoPermission) << "/dev/ttyUSB1" << "" << 0ll;
        QTest::newRow("driver: port missing") << int(FT_DEVICE_NOT_FOUND) << QByteArray("kind=missing\nnode=/dev/ttyUSB0\n")
                                              << int(CableProblem::kPortMissing) << "/dev/ttyUSB0" << "" << 0ll;
        // FT_DEVICE_NOT_OPENED alone means held, so an unknown kind ends there and not in an
        // error; a newer driver may name kinds that are unknown here.
        QTest::newRow("driver: a kind this program does not know falls back on the status")
            << int(FT_DEVICE_NOT_OPENED) << QByteArray("kind=cosmic-rays\n") << int(CableProblem::kHeld) << "" << "" << 0ll;
        // Broken lines, such as a lone equals sign or a key without a value, must be passed over.
        // As no kind is found, the status decides and gives no cable.
        QTest::newRow("driver: lines without a kind are no reason")
            << int(FT_DEVICE_NOT_FOUND) << QByteArray("=\nnode\n\n==x\n") << int(CableProblem::kNoCable) << "" << ""
            << 0ll;
    }

    void diagnosisFromStatusAndDriverReason()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, told);
        QFETCH(int, problem);
        QFETCH(QString, port);
        QFETCH(QString, detail);
        QFETCH(qint64, holderPid);
        // An empty text stands for a driver without that call and is passed on as no reason at
        // all, so it does not go through the parser.
        const std::optional<DriverOpenFailure> reason = told.isEmpty() ? std::nullopt : parseDriverOpenFailure(told);
        const CableDiagnosis diagnosis = diagnoseOpen(d2xx::FT_STATUS(status), reason);
        QCOMPARE(int(diagnosis.problem), problem);
        QCOMPARE(diagnosis.port, port);
        QCOMPARE(diagnosis.detail, detail);
        QCOMPARE(diagnosis.holderPid, holderPid);
        // The name is fixed to the one used in the single row with a holder; another row with a
        // process number needs the same name or a column of its own.
        QCOMPARE(diagnosis.holderName, holderPid ? QStringLiteral("minicom") : QString());
    }

    void closingClosesAnOpenLink()
    {
        MainWindowFixture window;
        TForm_Main& form = window.form();
        QCOMPARE(form.connection.link.Otworz_USB(), d2xx::FT_OK);
        // Answers Yes to the question asked on closing; without that answer the window would stay
        // open and the link would not be put to the test.
        MessageBoxLog closing(QMessageBox::Yes);
        QVERIFY(form.close());
        QVERIFY(!form.connection.link.isOpen());
        QCOMPARE(kesto_sim_open_handles(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output for it has to be
// included here, after the class.
QTEST_MAIN(LinkTest)
#include "test_link.moc"
