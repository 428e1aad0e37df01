// Each thing that can stand in the way of the cable, made real through the Linux driver's test
// seams (a fake sysfs tree, permissions, a process that holds the port) or the simulator, and
// told the same in every front end and language: the window's status line and tool tips, its
// cable-check window, and velinor status.
#include "CableTest.h"

#include "FakeSysfs.h"
#include "MainWindowFixture.h"
#include "PseudoTerminal.h"
#include "WithoutFileAccessOverride.h"
#include "lang/CableCheckTexts.h"
#include "link/window/StatusLamp.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include <memory>
#include <unistd.h>

using namespace velinor;

namespace {

const QString kTty = QStringLiteral(KESTO_TTY_LIBRARY);
const QString kSim = QStringLiteral(KESTO_SIM_LIBRARY);

// A cable as the driver finds it, laid out for one case.
struct CableOnSystem {
    FakeSysfs sysfs;
    std::unique_ptr<PseudoTerminal> terminal;
    QTemporaryFile plainFile;
    QProcess holder;

    QString node() const { return sysfs.dev() + QStringLiteral("/ttyUSB0"); }

    // kesto-tty's cases: none, free, held, no-permission, port-missing, no-serial-line.
    explicit CableOnSystem(const QString& setUp)
    {
        QString target;
        if (setUp == QLatin1String("free") || setUp == QLatin1String("no-permission")) {
            terminal = std::make_unique<PseudoTerminal>();
            target = terminal->slavePath();
        } else if (setUp == QLatin1String("held") || setUp == QLatin1String("no-serial-line")) {
            // A plain file: only the process that holds it has it open, not this test.
            if (!plainFile.open())
                qFatal("cannot make the port's file");
            target = plainFile.fileName();
        }
        if (setUp != QLatin1String("none"))
            sysfs.addPort(QStringLiteral("ttyUSB0"), QStringLiteral("0403"), QStringLiteral("TARVELKESTO"), target);
        sysfs.pointDriverHere();
        if (setUp == QLatin1String("no-permission") && !QFile::setPermissions(target, {}))
            qFatal("cannot take the port's permissions away");
        if (setUp == QLatin1String("held"))
            holdPort(target);
    }

    ~CableOnSystem() { release(); }

    // Another program opens the port and locks it, as a serial terminal does, then waits.
    void holdPort(const QString& path)
    {
        holder.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                            QStringLiteral("exec 3<>\"$0\" && flock -n 3 && echo locked && exec sleep 60"),
                                            path});
        if (!holder.waitForReadyRead(5000) || !holder.readAllStandardOutput().startsWith("locked"))
            qFatal("the holder did not lock the port");
    }

    void release()
    {
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished();
        }
    }
};

struct VelinorStatus {
    int exitCode = -1;
    QString out;
};

// velinor status in a language, on a driver, with the permissions this test has.
VelinorStatus velinorStatus(const QString& driver, const QString& language, const QStringList& environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    QStringList arguments{QStringLiteral("--lang"), language, QStringLiteral("--driver"), driver, QStringLiteral("status")};
    // Root would open a port that the user may not: velinor runs without that power, as a user.
    if (::geteuid() == 0) {
        arguments.prepend(QStringLiteral(VELINOR_PROGRAM));
        arguments.prepend(QStringLiteral("--bounding-set=-dac_override,-dac_read_search"));
        process.start(QStringLiteral("setpriv"), arguments);
    } else {
        process.start(QStringLiteral(VELINOR_PROGRAM), arguments);
    }
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

const char* languageCode(int language)
{
    return language == kPolish ? "pl" : language == kGerman ? "de" : "en";
}

} // namespace

void CableTest::cableDiagnosisInEveryFrontEnd_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("setUp");         // kesto-tty's fake system, or the simulator's cable
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("statusLine");    // in the window; empty: the monitor's own text 170 or 171
    QTest::addColumn<QStringList>("facts");     // told in the tool tip, the window and by velinor
    QTest::addColumn<QString>("caption");       // of the cable-check window

    struct Case {
        const char* name;
        QString driver;
        const char* setUp;
        CableProblem problem;
        std::array<const char*, 3> statusLine; // Polish, English, German
        QStringList facts;                     // <node>: the port; <holder>: the holding process
    };
    const Case cases[] = {
        {"kesto-tty, no cable", kTty, "none", CableProblem::kNoCable, {"", "", ""}, {"TARVELKESTO"}},
        {"kesto-tty, cable free", kTty, "free", CableProblem::kFree, {"", "", ""}, {}},
        {"kesto-tty, held by another program", kTty, "held", CableProblem::kHeld,
         {"Kabel zajęty przez inny program", "Cable held by another program", "Kabel von einem anderen Programm belegt"},
         {"<node>", "sleep", "<holder>"}},
        {"kesto-tty, no permission", kTty, "no-permission", CableProblem::kNoPermission,
         {"Brak uprawnień do kabla", "No permission to use the cable", "Keine Berechtigung für das Kabel"},
         {"<node>", "70-mod-velinor-kesto.rules", "sudo udevadm control --reload-rules"}},
        {"kesto-tty, port node missing", kTty, "port-missing", CableProblem::kPortMissing,
         {"Brak portu kabla w systemie", "The cable's port is missing", "Der Anschluss des Kabels fehlt"}, {"<node>"}},
        {"kesto-tty, open fails with the system's reason", kTty, "no-serial-line", CableProblem::kOpenFailed,
         {"Nie można otworzyć kabla", "The cable cannot be opened", "Das Kabel lässt sich nicht öffnen"},
         {"<node>", "Inappropriate ioctl for device"}},
        {"simulator, no cable", kSim, "absent", CableProblem::kNoCable, {"", "", ""}, {"TARVELKESTO"}},
        {"simulator, held: status code alone", kSim, "held", CableProblem::kHeld,
         {"Kabel zajęty przez inny program", "Cable held by another program", "Kabel von einem anderen Programm belegt"},
         {}},
        {"simulator, cable free", kSim, "present", CableProblem::kFree, {"", "", ""}, {}},
        {"no driver library", QStringLiteral("/nonexistent/libftd2xx.so"), "", CableProblem::kNoDriver,
         {"Brak sterownika USB: praca tylko z plikami", "No USB driver: working with files only",
          "Kein USB-Treiber: nur Arbeit mit Dateien"},
         {"/nonexistent/libftd2xx.so", "D2XX"}},
    };
    const char* captions[] = {"Sprawdzenie kabla", "Cable check", "Kabelprüfung"};
    for (const Case& each : cases) {
        for (int language : {kPolish, kEnglish, kGerman}) {
            QTest::addRow("%s, %s", each.name, languageCode(language))
                << each.driver << QString::fromLatin1(each.setUp) << language << int(each.problem)
                << QString::fromUtf8(each.statusLine[language]) << each.facts << QString::fromUtf8(captions[language]);
        }
    }
}

void CableTest::cableDiagnosisInEveryFrontEnd()
{
    QFETCH(QString, driver);
    QFETCH(QString, setUp);
    QFETCH(int, language);
    QFETCH(int, problem);
    QFETCH(QString, statusLine);
    QFETCH(QStringList, facts);
    QFETCH(QString, caption);

    std::unique_ptr<CableOnSystem> system;
    QStringList environment;
    if (driver == kTty) {
        system = std::make_unique<CableOnSystem>(setUp);
        environment << QStringLiteral("KESTO_TTY_SYSFS=") + system->sysfs.sysfs()
                    << QStringLiteral("KESTO_TTY_DEV=") + system->sysfs.dev();
        for (QString& fact : facts) {
            fact.replace(QLatin1String("<node>"), system->node());
            fact.replace(QLatin1String("<holder>"), QString::number(system->holder.processId()));
        }
    } else if (driver == kSim) {
        resetSimulatorOnVirtualClock();
        kesto_sim_set_cable(setUp == QLatin1String("held")     ? KESTO_SIM_CABLE_HELD
                            : setUp == QLatin1String("absent") ? KESTO_SIM_CABLE_ABSENT
                                                               : KESTO_SIM_CABLE_PRESENT);
        environment << QStringLiteral("KESTO_SIM_CABLE=") + setUp;
    }

    // velinor status first: the window's driver keeps a free port once it has opened it, as it
    // keeps it from other programs. It says the same, with the exit codes as before.
    const VelinorStatus status = velinorStatus(driver, QString::fromLatin1(languageCode(language)), environment);
    // A free port of kesto-tty here has no module behind it; the simulator's has one.
    QCOMPARE(status.exitCode, problem != int(CableProblem::kFree) ? 3 : driver == kTty ? 4 : 0);
    for (const QString& fact : facts)
        QVERIFY2(status.out.contains(fact), qPrintable(fact + QStringLiteral(" not in: ") + status.out));
    const QString velinorSaid = status.out;

    // The window, after one poll.
    MainWindowFixture window(iniWithLanguage(language), driver);
    TForm_Main& form = window.form();
    {
        std::unique_ptr<WithoutFileAccessOverride> asUser;
        if (setUp == QLatin1String("no-permission"))
            asUser = std::make_unique<WithoutFileAccessOverride>();
        form.Timer_USBTimer();
    }
    const CableDiagnosis& diagnosis = form.connection.cableDiagnosis;
    QCOMPARE(int(diagnosis.problem), problem);
    auto* connection = form.findChild<QLabel*>(QStringLiteral("Label_statusbar1"));
    if (statusLine.isEmpty())
        statusLine = form.texts().text(diagnosis.problem == CableProblem::kFree ? 170 : 171);
    QCOMPARE(connection->text(), statusLine);
    const QString whole = cableWholeText(diagnosis, language);
    QCOMPARE(connection->toolTip(), whole);
    QVERIFY(form.findChild<StatusLamp*>(QStringLiteral("StatusBar"))->toolTip().endsWith(whole));
    for (const QString& fact : facts)
        QVERIFY2(whole.contains(fact), qPrintable(fact + QStringLiteral(" not in: ") + whole));

    if (problem != int(CableProblem::kFree)) {
        QVERIFY2(velinorSaid.contains(cableSummary(diagnosis, language)), qPrintable(velinorSaid));
        QVERIFY2(velinorSaid.contains(cableFix(diagnosis, language)), qPrintable(velinorSaid));
    }

    // The cable-check window, from the Info menu.
    form.findChild<QAction*>(QStringLiteral("CableCheckAction"))->trigger();
    auto* check = form.findChild<QDialog*>(QStringLiteral("CableCheckWindow"));
    QVERIFY(check && check->isVisible());
    QCOMPARE(check->windowTitle(), caption);
    const QString shown = check->findChild<QTextBrowser*>(QStringLiteral("CableCheckText"))->toPlainText();
    for (const QString& part : {cableSummary(diagnosis, language), cableFix(diagnosis, language)})
        QVERIFY2(shown.contains(QString(part).replace(QLatin1Char('\n'), QLatin1Char(' ')).section(QLatin1Char(' '), 0, 3)),
                 qPrintable(shown));
    for (const QString& fact : facts)
        QVERIFY2(shown.contains(fact), qPrintable(fact + QStringLiteral(" not in: ") + shown));
    QCOMPARE(check->findChild<QPushButton*>(QStringLiteral("CheckAgainButton"))->text(),
             cableCheckText(CableCheckText::kCheckAgain, language));

    // Check again after the holder has gone: the window follows. The port here is a plain file,
    // which the driver then finds to be no serial line.
    if (setUp == QLatin1String("held") && system) {
        system->release();
        check->findChild<QPushButton*>(QStringLiteral("CheckAgainButton"))->click();
        QCOMPARE(form.connection.cableDiagnosis.problem, CableProblem::kOpenFailed);
        QVERIFY(check->findChild<QTextBrowser*>(QStringLiteral("CableCheckText"))
                    ->toPlainText()
                    .contains(cableSummary(form.connection.cableDiagnosis, language)));
        QCOMPARE(connection->text(), cableSummary(form.connection.cableDiagnosis, language));
    }
}
