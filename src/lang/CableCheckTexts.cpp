#include "lang/CableCheckTexts.h"

#include "lang/TextTable.h"
#include "lang/TranslatedTexts.h"

#include <QFileInfo>

namespace velinor {

namespace {

enum class Row {
    kCaption,
    kMenuItem,
    kCheckAgain,
    kClose,
    kWhatToDo,
    // summaries
    kNoDriver,
    kDriverIncomplete,
    kNoCable,
    kNoPermission,
    kHeld,
    kPortMissing,
    kOpenFailed,
    kFree,
    // details
    kDriverNotLoaded,     // %1 the library, %2 the loader's reason
    kDriverLacksCall,     // %1 the library, %2 the call
    kNoCableSeen,
    kSystemSays,          // %1 the system's reason
    kNotPermitted,        // %1 the port
    kHeldByAnother,
    kHeldAt,              // %1 the port
    kHeldBy,              // %1 the program, %2 its process id
    kPortNotThere,        // %1 the port
    kCannotOpen,          // %1 the port, %2 the system's reason
    kDriverRefused,       // %1 the driver's status
    kReady,
    // fixes
    kInstallFtdiDriver,
    kReinstallProgram,
    kCheckDriverFile,     // %1 the library
    kNotADriver,
    kPlugCable,
    kInstallUdevRule,     // %1 the rule file, %2 the command
    kReloadUdevRules,     // %1 the rule file, %2 the command
    kCloseHolder,
    kReplug,
    kReplugAndRetry,
    kNothingToDo,
};

using Text = TranslatedText<Row>;

constexpr std::array kRows = {
    Text{Row::kCaption, "Sprawdzenie kabla", "Cable check", "Kabelprüfung"},
    Text{Row::kMenuItem, "Sprawdzenie kabla…", "Cable check…", "Kabelprüfung…"},
    Text{Row::kCheckAgain, "Sprawdź ponownie", "Check again", "Erneut prüfen"},
    Text{Row::kClose, "Zamknij", "Close", "Schließen"},
    Text{Row::kWhatToDo, "Co zrobić:", "What to do:", "Was zu tun ist:"},

    Text{Row::kNoDriver, "Brak sterownika USB: praca tylko z plikami", "No USB driver: working with files only",
         "Kein USB-Treiber: nur Arbeit mit Dateien"},
    Text{Row::kDriverIncomplete, "Niepełny sterownik USB: praca tylko z plikami",
         "Incomplete USB driver: working with files only", "Unvollständiger USB-Treiber: nur Arbeit mit Dateien"},
    Text{Row::kNoCable, "Nie wykryto kabla Kesto-USB", "No Kesto-USB cable found", "Kein Kesto-USB-Kabel gefunden"},
    Text{Row::kNoPermission, "Brak uprawnień do kabla", "No permission to use the cable",
         "Keine Berechtigung für das Kabel"},
    Text{Row::kHeld, "Kabel zajęty przez inny program", "Cable held by another program",
         "Kabel von einem anderen Programm belegt"},
    Text{Row::kPortMissing, "Brak portu kabla w systemie", "The cable's port is missing",
         "Der Anschluss des Kabels fehlt"},
    Text{Row::kOpenFailed, "Nie można otworzyć kabla", "The cable cannot be opened",
         "Das Kabel lässt sich nicht öffnen"},
    Text{Row::kFree, "Kabel podłączony i wolny", "Cable connected and free", "Kabel angeschlossen und frei"},

    Text{Row::kDriverNotLoaded, "Nie udało się wczytać sterownika kabla %1: %2",
         "The cable driver %1 could not be loaded: %2", "Der Kabeltreiber %1 konnte nicht geladen werden: %2"},
    Text{Row::kDriverLacksCall, "Biblioteka %1 nie ma funkcji %2 sterownika D2XX.",
         "The library %1 lacks the D2XX driver call %2.", "Der Bibliothek %1 fehlt die D2XX-Treiberfunktion %2."},
    Text{Row::kNoCableSeen, "Sterownik nie widzi kabla Kesto-USB (opis USB „TARVELKESTO”).",
         "The driver sees no Kesto-USB cable (USB description \"TARVELKESTO\").",
         "Der Treiber sieht kein Kesto-USB-Kabel (USB-Beschreibung „TARVELKESTO“)."},
    Text{Row::kSystemSays, "Komunikat systemu: %1", "The system says: %1", "Das System meldet: %1"},
    Text{Row::kNotPermitted, "Kabel jest podłączony (%1), ale ten użytkownik nie ma prawa go otworzyć.",
         "The cable is plugged in (%1), but this user may not open it.",
         "Das Kabel ist angeschlossen (%1), aber dieser Benutzer darf es nicht öffnen."},
    Text{Row::kHeldByAnother, "Kabel jest podłączony, ale używa go inny program.",
         "The cable is plugged in, but another program holds it.",
         "Das Kabel ist angeschlossen, aber ein anderes Programm belegt es."},
    Text{Row::kHeldAt, "Kabel jest podłączony (%1), ale używa go inny program.",
         "The cable is plugged in (%1), but another program holds it.",
         "Das Kabel ist angeschlossen (%1), aber ein anderes Programm belegt es."},
    Text{Row::kHeldBy, "Kabel trzyma program %1 (proces %2).", "The program holding it is %1 (process %2).",
         "Es wird vom Programm %1 belegt (Prozess %2)."},
    Text{Row::kPortNotThere, "Kabel jest widoczny w systemie, ale jego portu %1 nie ma.",
         "The cable is seen, but its port %1 is not there.",
         "Das Kabel ist sichtbar, aber sein Anschluss %1 ist nicht vorhanden."},
    Text{Row::kCannotOpen, "Nie można otworzyć kabla %1: %2", "The cable %1 cannot be opened: %2",
         "Das Kabel %1 lässt sich nicht öffnen: %2"},
    Text{Row::kDriverRefused, "Sterownik odmówił otwarcia kabla (%1).", "The driver refused to open the cable (%1).",
         "Der Treiber hat das Öffnen des Kabels abgelehnt (%1)."},
    Text{Row::kReady, "Kabel Kesto-USB jest podłączony i gotowy do pracy.", "The Kesto-USB cable is plugged in and ready.",
         "Das Kesto-USB-Kabel ist angeschlossen und bereit."},

    Text{Row::kInstallFtdiDriver,
         "Zainstaluj sterownik D2XX firmy FTDI (z nim przychodzi plik %1), pobrany ze strony FTDI, "
         "dział Drivers, D2XX Drivers. Potem uruchom program ponownie.",
         "Install FTDI's D2XX driver (it brings %1), from FTDI's website, Drivers, D2XX Drivers. "
         "Then start the program again.",
         "Installieren Sie den D2XX-Treiber von FTDI (er bringt %1 mit), von der FTDI-Website, Drivers, "
         "D2XX Drivers. Starten Sie das Programm danach neu."},
    Text{Row::kReinstallProgram,
         "Zainstaluj program ponownie: jego pakiet zawiera sterownik kabla libkesto-tty.so. Potem uruchom program "
         "ponownie.",
         "Install the program again: its package brings the cable driver libkesto-tty.so. Then start the program "
         "again.",
         "Installieren Sie das Programm erneut: sein Paket bringt den Kabeltreiber libkesto-tty.so mit. Starten "
         "Sie das Programm danach neu."},
    Text{Row::kCheckDriverFile,
         "Sprawdź plik sterownika %1 albo wskaż inny sterownik opcją --driver, a potem uruchom program ponownie.",
         "Check the driver file %1, or name another driver with --driver, then start the program again.",
         "Prüfen Sie die Treiberdatei %1 oder nennen Sie mit --driver einen anderen Treiber und starten Sie das "
         "Programm danach neu."},
    Text{Row::kNotADriver,
         "Ta biblioteka nie jest sterownikiem D2XX: zainstaluj sterownik D2XX firmy FTDI albo wskaż właściwy "
         "opcją --driver.",
         "This library is no D2XX driver: install FTDI's D2XX driver, or name the right one with --driver.",
         "Diese Bibliothek ist kein D2XX-Treiber: Installieren Sie den D2XX-Treiber von FTDI oder nennen Sie "
         "mit --driver den richtigen."},
    Text{Row::kPlugCable,
         "Podłącz kabel Kesto-USB najpierw do modułu, potem do portu USB komputera. Jeśli jest podłączony, "
         "podłącz go do innego portu USB.",
         "Plug the Kesto-USB cable into the module first, then into a USB port of the computer. If it is plugged "
         "in, try another USB port.",
         "Stecken Sie das Kesto-USB-Kabel zuerst am Modul, dann an einem USB-Anschluss des Computers ein. Ist es "
         "eingesteckt, versuchen Sie einen anderen USB-Anschluss."},
    Text{Row::kInstallUdevRule,
         "Brakuje reguły udev %1, która pozwala otworzyć kabel. Zainstaluj ją poleceniem:\n%2\npotem odłącz kabel "
         "i podłącz go ponownie.",
         "The udev rule %1 that lets you open the cable is missing. Install it with:\n%2\nthen unplug the cable "
         "and plug it in again.",
         "Die udev-Regel %1, die das Öffnen des Kabels erlaubt, fehlt. Installieren Sie sie mit:\n%2\n"
         "ziehen Sie danach das Kabel ab und stecken Sie es wieder ein."},
    Text{Row::kReloadUdevRules,
         "Reguła udev %1 jest zainstalowana. Wczytaj ją ponownie poleceniem:\n%2\npotem odłącz kabel i podłącz "
         "go ponownie. Przy pracy zdalnej (bez logowania przy komputerze) dodaj się do grupy dialout: "
         "sudo usermod -aG dialout $USER",
         "The udev rule %1 is installed. Have it read again with:\n%2\nthen unplug the cable and plug it in "
         "again. Working remotely (not logged in at the computer), add yourself to the dialout group: "
         "sudo usermod -aG dialout $USER",
         "Die udev-Regel %1 ist installiert. Lassen Sie sie neu einlesen mit:\n%2\nziehen Sie danach das Kabel "
         "ab und stecken Sie es wieder ein. Bei Fernarbeit (nicht am Computer angemeldet) nehmen Sie sich in die "
         "Gruppe dialout auf: sudo usermod -aG dialout $USER"},
    Text{Row::kCloseHolder,
         "Zamknij program, który używa kabla (np. terminal portu szeregowego albo drugie okno Mod Velinor), "
         "i sprawdź ponownie.",
         "Close the program that holds the cable (a serial terminal, say, or a second Mod Velinor), then check "
         "again.",
         "Schließen Sie das Programm, das das Kabel belegt (etwa ein serielles Terminal oder ein zweites Mod "
         "Velinor), und prüfen Sie erneut."},
    Text{Row::kReplug, "Odłącz kabel i podłącz go ponownie; jeśli to nie pomoże, uruchom komputer ponownie.",
         "Unplug the cable and plug it in again; if that does not help, restart the computer.",
         "Ziehen Sie das Kabel ab und stecken Sie es wieder ein; hilft das nicht, starten Sie den Computer neu."},
    Text{Row::kReplugAndRetry, "Odłącz kabel, podłącz go ponownie i sprawdź ponownie.",
         "Unplug the cable, plug it in again, then check again.",
         "Ziehen Sie das Kabel ab, stecken Sie es wieder ein und prüfen Sie erneut."},
    Text{Row::kNothingToDo, "Nic: moduły można odczytywać i zapisywać.", "Nothing: modules can be read and written.",
         "Nichts: Module können gelesen und geschrieben werden."},
};

constexpr int kNoCableSlot = 133;
constexpr int kConnectedSlot = 170;
constexpr int kNotConnectedSlot = 171;

// The udev rule as the package installs it, for the port kesto-tty opens.
const QString kUdevRuleLine = QStringLiteral(
    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"0403\", ATTRS{product}==\"TARVELKESTO\", TAG+=\"uaccess\"");

QString text(Row row, int Nr_Jezyka)
{
    return textIn(kRows, row, Nr_Jezyka);
}

// Which driver the user should be told to install: the one the program looked for.
Row driverFix(const QString& library)
{
    const QString file = QFileInfo(library).fileName().toLower();
    if (file == QLatin1String("ftd2xx.dll") || file == QLatin1String("libftd2xx.so"))
        return Row::kInstallFtdiDriver;
    if (file == QLatin1String("libkesto-tty.so"))
        return Row::kReinstallProgram;
    return Row::kCheckDriverFile;
}

QString permissionFix(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    if (diagnosis.udevRuleInstalled)
        return text(Row::kReloadUdevRules, Nr_Jezyka)
            .arg(QLatin1String(kPackagedUdevRule),
                 QStringLiteral("sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=tty"));
    return text(Row::kInstallUdevRule, Nr_Jezyka)
        .arg(QLatin1String(kLocalUdevRule),
             QStringLiteral("echo '%1' | sudo tee %2 && sudo udevadm control --reload-rules")
                 .arg(kUdevRuleLine, QLatin1String(kLocalUdevRule)));
}

QString withSystemReason(QString sentence, const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    if (!diagnosis.detail.isEmpty())
        sentence += QLatin1Char('\n') + text(Row::kSystemSays, Nr_Jezyka).arg(diagnosis.detail);
    return sentence;
}

} // namespace

QString cableCheckText(CableCheckText which, int Nr_Jezyka)
{
    switch (which) {
    case CableCheckText::kCaption:
        return text(Row::kCaption, Nr_Jezyka);
    case CableCheckText::kMenuItem:
        return text(Row::kMenuItem, Nr_Jezyka);
    case CableCheckText::kCheckAgain:
        return text(Row::kCheckAgain, Nr_Jezyka);
    case CableCheckText::kClose:
        return text(Row::kClose, Nr_Jezyka);
    case CableCheckText::kWhatToDo:
        return text(Row::kWhatToDo, Nr_Jezyka);
    }
    return {};
}

QString cableSummary(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    switch (diagnosis.problem) {
    case CableProblem::kNoDriver:
        return text(Row::kNoDriver, Nr_Jezyka);
    case CableProblem::kDriverIncomplete:
        return text(Row::kDriverIncomplete, Nr_Jezyka);
    case CableProblem::kNoCable:
        return text(Row::kNoCable, Nr_Jezyka);
    case CableProblem::kNoPermission:
        return text(Row::kNoPermission, Nr_Jezyka);
    case CableProblem::kHeld:
        return text(Row::kHeld, Nr_Jezyka);
    case CableProblem::kPortMissing:
        return text(Row::kPortMissing, Nr_Jezyka);
    case CableProblem::kOpenFailed:
        return text(Row::kOpenFailed, Nr_Jezyka);
    case CableProblem::kFree:
        return text(Row::kFree, Nr_Jezyka);
    }
    return {};
}

QString cableDetail(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    switch (diagnosis.problem) {
    case CableProblem::kNoDriver:
        return text(Row::kDriverNotLoaded, Nr_Jezyka).arg(diagnosis.library, diagnosis.detail);
    case CableProblem::kDriverIncomplete:
        return text(Row::kDriverLacksCall, Nr_Jezyka).arg(diagnosis.library, diagnosis.detail);
    case CableProblem::kNoCable:
        return withSystemReason(text(Row::kNoCableSeen, Nr_Jezyka), diagnosis, Nr_Jezyka);
    case CableProblem::kNoPermission:
        return text(Row::kNotPermitted, Nr_Jezyka).arg(diagnosis.port);
    case CableProblem::kHeld: {
        QString held = diagnosis.port.isEmpty() ? text(Row::kHeldByAnother, Nr_Jezyka)
                                                : text(Row::kHeldAt, Nr_Jezyka).arg(diagnosis.port);
        if (diagnosis.holderPid != 0)
            held += QLatin1Char(' ') + text(Row::kHeldBy, Nr_Jezyka).arg(diagnosis.holderName).arg(diagnosis.holderPid);
        return held;
    }
    case CableProblem::kPortMissing:
        return text(Row::kPortNotThere, Nr_Jezyka).arg(diagnosis.port);
    case CableProblem::kOpenFailed:
        if (diagnosis.port.isEmpty())
            return text(Row::kDriverRefused, Nr_Jezyka).arg(diagnosis.detail);
        return text(Row::kCannotOpen, Nr_Jezyka).arg(diagnosis.port, diagnosis.detail);
    case CableProblem::kFree:
        return text(Row::kReady, Nr_Jezyka);
    }
    return {};
}

QString cableFix(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    switch (diagnosis.problem) {
    case CableProblem::kNoDriver: {
        const Row fix = driverFix(diagnosis.library);
        if (fix == Row::kReinstallProgram)
            return text(fix, Nr_Jezyka);
        return text(fix, Nr_Jezyka).arg(fix == Row::kCheckDriverFile ? diagnosis.library : QFileInfo(diagnosis.library).fileName());
    }
    case CableProblem::kDriverIncomplete:
        return text(Row::kNotADriver, Nr_Jezyka);
    case CableProblem::kNoCable:
        return text(Row::kPlugCable, Nr_Jezyka);
    case CableProblem::kNoPermission:
        return permissionFix(diagnosis, Nr_Jezyka);
    case CableProblem::kHeld:
        return text(Row::kCloseHolder, Nr_Jezyka);
    case CableProblem::kPortMissing:
        return text(Row::kReplug, Nr_Jezyka);
    case CableProblem::kOpenFailed:
        return text(Row::kReplugAndRetry, Nr_Jezyka);
    case CableProblem::kFree:
        return text(Row::kNothingToDo, Nr_Jezyka);
    }
    return {};
}

QString cableWholeText(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    return cableSummary(diagnosis, Nr_Jezyka) + QStringLiteral("\n\n") + cableDetail(diagnosis, Nr_Jezyka)
           + QStringLiteral("\n\n") + text(Row::kWhatToDo, Nr_Jezyka) + QLatin1Char('\n') + cableFix(diagnosis, Nr_Jezyka);
}

QString connectionStatusText(const TextTable& Teksty, const CableDiagnosis& diagnosis)
{
    switch (diagnosis.problem) {
    case CableProblem::kFree:
        return Teksty.text(kConnectedSlot);
    case CableProblem::kNoCable:
        return Teksty.text(kNotConnectedSlot);
    default:
        return cableSummary(diagnosis, Teksty.Nr_Jezyka);
    }
}

QString noCableText(const TextTable& Teksty, const CableDiagnosis& diagnosis)
{
    if (diagnosis.problem == CableProblem::kNoCable || diagnosis.problem == CableProblem::kFree)
        return Teksty.text(kNoCableSlot);
    return cableDetail(diagnosis, Teksty.Nr_Jezyka) + QStringLiteral("\r\n\r\n") + cableFix(diagnosis, Teksty.Nr_Jezyka);
}

QStringList cableCheckTextsLackingLanguages()
{
    return rowsLackingLanguages(kRows, QStringLiteral("CableCheckText"));
}

} // namespace velinor
