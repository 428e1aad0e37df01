// The driver-call trace of --trace: its line format and its file.
#include "CliTest.h"

#include "DriverTrace.h"

#include <QtTest>

using velinor::DriverCall;
using velinor::DriverDirection;
using velinor::FileFailure;
using velinor::FileOperation;
using velinor::cli::DriverTrace;

// Lets a DriverCall travel as a column of a test table, since addColumn and QFETCH carry their
// values inside a QVariant.
Q_DECLARE_METATYPE(DriverCall)

void CliTest::traceLineShowsTimeCallDirectionBytesAndStatus_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<DriverCall>("call");
    QTest::addColumn<QString>("line");
    const QByteArray query = QByteArray::fromHex("1F0121");
    // The fields are parted by single spaces: milliseconds, call, direction, the bytes in
    // upper-case hex, then the status by name, so status 0 ends the line as FT_OK.
    QTest::newRow("bytes out") << qint64(12) << DriverCall{"FT_Write", DriverDirection::kOut, query, 0}
                               << "12 FT_Write out 1F 01 21 FT_OK";
    QTest::newRow("a byte in") << qint64(15) << DriverCall{"FT_Read", DriverDirection::kIn, "\xFD", 0}
                               << "15 FT_Read in FD FT_OK";
    // An empty read keeps its direction word and leaves no gap where the bytes would stand; only a
    // call without a direction gets the dash, as in the next row.
    QTest::newRow("nothing came in") << qint64(515) << DriverCall{"FT_Read", DriverDirection::kIn, {}, 0}
                                     << "515 FT_Read in FT_OK";
    QTest::newRow("no bytes, failed") << qint64(0) << DriverCall{"FT_OpenEx", DriverDirection::kNone, {}, 2}
                                      << "0 FT_OpenEx - FT_DEVICE_NOT_FOUND";
    QTest::newRow("cable gone under a write") << qint64(1024)
                                              << DriverCall{"FT_Write", DriverDirection::kOut, query, 4}
                                              << "1024 FT_Write out 1F 01 21 FT_IO_ERROR";
    // A status without a name is printed as its bare number, so the last field is there for
    // whoever reads the line.
    QTest::newRow("status beyond the published ones")
        << qint64(7) << DriverCall{"FT_Close", DriverDirection::kNone, {}, 18} << "7 FT_Close - 18";
}

// The elapsed time is passed in and no clock is read, so whole lines can be compared exactly.
void CliTest::traceLineShowsTimeCallDirectionBytesAndStatus()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(DriverCall, call);
    QFETCH(QString, line);
    QCOMPARE(velinor::cli::driverTraceLine(elapsedMs, call), line);
}

void CliTest::traceFileGetsALinePerCallAfterItsContent()
{
    const QString path = folder_.filePath("calls.trace");
    QVERIFY(writeFile(path, "an earlier run\nof several lines\n"));
    QElapsedTimer programStart;
    programStart.start();
    std::variant<DriverTrace, FileFailure> created = DriverTrace::create(path, programStart);
    // Checked before std::get, which would throw if create had returned the failure instead.
    QVERIFY(std::holds_alternative<DriverTrace>(created));
    DriverTrace& trace = std::get<DriverTrace>(created);
    trace.record({"FT_OpenEx", DriverDirection::kNone, {}, 0});
    trace.record({"FT_Write", DriverDirection::kOut, QByteArray::fromHex("0B000C"), 0});
    // Each line is in the file as soon as its call is recorded, after what the file held.
    const QStringList lines = QString::fromLatin1(contentOf(path)).split('\n');
    // Two earlier lines, two recorded calls and the empty piece that split leaves after the last
    // newline make five.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.mid(0, 2), QStringList({"an earlier run", "of several lines"}));
    // The time comes from a running timer, so only its digits are matched and the rest of the line
    // is fixed.
    QVERIFY2(QRegularExpression("^\\d+ FT_OpenEx - FT_OK$").match(lines[2]).hasMatch(), qPrintable(lines[2]));
    QVERIFY2(QRegularExpression("^\\d+ FT_Write out 0B 00 0C FT_OK$").match(lines[3]).hasMatch(), qPrintable(lines[3]));
    QCOMPARE(lines[4], QString());
    QVERIFY(!trace.failure());
}

void CliTest::traceFileThatCannotBeCreatedIsAFailure()
{
    QElapsedTimer programStart;
    programStart.start();
    // create makes no folders on the way, so a missing parent is enough to get the failure, on any
    // system and for any user.
    const std::variant<DriverTrace, FileFailure> created =
        DriverTrace::create(folder_.filePath("no-such-folder/calls.trace"), programStart);
    QVERIFY(std::holds_alternative<FileFailure>(created));
    const FileFailure& failure = std::get<FileFailure>(created);
    QCOMPARE(failure.operation, FileOperation::kCreate);
    QVERIFY(!failure.reason.isEmpty());
}
