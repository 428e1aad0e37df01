/*
 * Puts the result of a cable check into words in the user's language. The problem in a
 * CableDiagnosis picks rows of one table, kRows, and its library, port, detail and holder fill the
 * %1 and %2 markers. Summary, detail and fix are made separately, and cableWholeText joins them.
 * connectionStatusText and noCableText take the ordinary cases from the TextTable and the others
 * from the same rows. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "lang/CableCheckTexts.h"

#include "lang/TextTable.h"
#include "lang/TranslatedTexts.h"

#include <QFileInfo>

namespace velinor {

namespace {

// Names each sentence of kRows. The groups follow the three parts of the message, so a problem
// draws on each of them: kNoCable goes with kNoCableSeen and kPlugCable. The markers noted beside
// a row are a contract with the code that calls arg() on it: a new marker needs a new argument
// there.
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
    // Follows kHeldByAnother or kHeldAt on the same line, and only when the process id is known.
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

// One entry for each Row, with the texts in the order Polish, English, German, Russian, Czech,
// Slovak; position alone tells them apart. The translations of a row must carry the same markers,
// though a language may put %2 before %1, since arg() goes by the number. Spelling out Text in
// each element lets std::array deduce its type and length, so a new row needs no count changed.
// Adjacent literals are joined as they stand: a piece that breaks off between two words needs its
// own trailing space.
constexpr std::array kRows = {
    Text{Row::kCaption, "Sprawdzenie kabla", "Cable check", "Kabelprüfung",
         "Проверка кабеля",
         "Kontrola kabelu",
         "Kontrola kábla"},
    Text{Row::kMenuItem, "Sprawdzenie kabla…", "Cable check…", "Kabelprüfung…",
         "Проверка кабеля…",
         "Kontrola kabelu…",
         "Kontrola kábla…"},
    Text{Row::kCheckAgain, "Sprawdź ponownie", "Check again", "Erneut prüfen",
         "Проверить снова",
         "Zkontrolovat znovu",
         "Skontrolovať znova"},
    Text{Row::kClose, "Zamknij", "Close", "Schließen",
         "Закрыть",
         "Zavřít",
         "Zavrieť"},
    Text{Row::kWhatToDo, "Co zrobić:", "What to do:", "Was zu tun ist:",
         "Что делать:",
         "Co dělat:",
         "Čo robiť:"},

    Text{Row::kNoDriver, "Brak sterownika USB: praca tylko z plikami", "No USB driver: working with files only",
         "Kein USB-Treiber: nur Arbeit mit Dateien",
         "Нет драйвера USB: только работа с файлами",
         "Chybí ovladač USB: jen práce se soubory",
         "Chýba ovládač USB: len práca so súbormi"},
    Text{Row::kDriverIncomplete, "Niepełny sterownik USB: praca tylko z plikami",
         "Incomplete USB driver: working with files only", "Unvollständiger USB-Treiber: nur Arbeit mit Dateien",
         "Неполный драйвер USB: только работа с файлами",
         "Neúplný ovladač USB: jen práce se soubory",
         "Neúplný ovládač USB: len práca so súbormi"},
    Text{Row::kNoCable, "Nie wykryto kabla Kesto-USB", "No Kesto-USB cable found", "Kein Kesto-USB-Kabel gefunden",
         "Кабель Kesto-USB не найден",
         "Kabel Kesto-USB nebyl nalezen",
         "Kábel Kesto-USB sa nenašiel"},
    Text{Row::kNoPermission, "Brak uprawnień do kabla", "No permission to use the cable",
         "Keine Berechtigung für das Kabel",
         "Нет прав на использование кабеля",
         "Chybí oprávnění ke kabelu",
         "Chýba oprávnenie ku káblu"},
    Text{Row::kHeld, "Kabel zajęty przez inny program", "Cable held by another program",
         "Kabel von einem anderen Programm belegt",
         "Кабель занят другой программой",
         "Kabel používá jiný program",
         "Kábel používa iný program"},
    Text{Row::kPortMissing, "Brak portu kabla w systemie", "The cable's port is missing",
         "Der Anschluss des Kabels fehlt",
         "В системе нет порта кабеля",
         "V systému chybí port kabelu",
         "V systéme chýba port kábla"},
    Text{Row::kOpenFailed, "Nie można otworzyć kabla", "The cable cannot be opened",
         "Das Kabel lässt sich nicht öffnen",
         "Не удается открыть кабель",
         "Kabel nelze otevřít",
         "Kábel nie je možné otvoriť"},
    Text{Row::kFree, "Kabel podłączony i wolny", "Cable connected and free", "Kabel angeschlossen und frei",
         "Кабель подключен и свободен",
         "Kabel je připojen a volný",
         "Kábel je pripojený a voľný"},

    Text{Row::kDriverNotLoaded, "Nie udało się wczytać sterownika kabla %1: %2",
         "The cable driver %1 could not be loaded: %2", "Der Kabeltreiber %1 konnte nicht geladen werden: %2",
         "Не удалось загрузить драйвер кабеля %1: %2",
         "Ovladač kabelu %1 se nepodařilo načíst: %2",
         "Ovládač kábla %1 sa nepodarilo načítať: %2"},
    Text{Row::kDriverLacksCall, "Biblioteka %1 nie ma funkcji %2 sterownika D2XX.",
         "The library %1 lacks the D2XX driver call %2.", "Der Bibliothek %1 fehlt die D2XX-Treiberfunktion %2.",
         "В библиотеке %1 нет функции %2 драйвера D2XX.",
         "Knihovně %1 chybí funkce %2 ovladače D2XX.",
         "Knižnici %1 chýba funkcia %2 ovládača D2XX."},
    Text{Row::kNoCableSeen, "Sterownik nie widzi kabla Kesto-USB (opis USB „TARVELKESTO”).",
         "The driver sees no Kesto-USB cable (USB description \"TARVELKESTO\").",
         "Der Treiber sieht kein Kesto-USB-Kabel (USB-Beschreibung „TARVELKESTO“).",
         "Драйвер не видит кабель Kesto-USB (описание USB «TARVELKESTO»).",
         "Ovladač nevidí kabel Kesto-USB (popis USB „TARVELKESTO“).",
         "Ovládač nevidí kábel Kesto-USB (popis USB „TARVELKESTO“)."},
    Text{Row::kSystemSays, "Komunikat systemu: %1", "The system says: %1", "Das System meldet: %1",
         "Сообщение системы: %1",
         "Hlášení systému: %1",
         "Hlásenie systému: %1"},
    Text{Row::kNotPermitted, "Kabel jest podłączony (%1), ale ten użytkownik nie ma prawa go otworzyć.",
         "The cable is plugged in (%1), but this user may not open it.",
         "Das Kabel ist angeschlossen (%1), aber dieser Benutzer darf es nicht öffnen.",
         "Кабель подключен (%1), но у этого пользователя нет права его открыть.",
         "Kabel je připojen (%1), ale tento uživatel nemá právo ho otevřít.",
         "Kábel je pripojený (%1), ale tento používateľ nemá právo ho otvoriť."},
    Text{Row::kHeldByAnother, "Kabel jest podłączony, ale używa go inny program.",
         "The cable is plugged in, but another program holds it.",
         "Das Kabel ist angeschlossen, aber ein anderes Programm belegt es.",
         "Кабель подключен, но его занимает другая программа.",
         "Kabel je připojen, ale používá ho jiný program.",
         "Kábel je pripojený, ale používa ho iný program."},
    Text{Row::kHeldAt, "Kabel jest podłączony (%1), ale używa go inny program.",
         "The cable is plugged in (%1), but another program holds it.",
         "Das Kabel ist angeschlossen (%1), aber ein anderes Programm belegt es.",
         "Кабель подключен (%1), но его занимает другая программа.",
         "Kabel je připojen (%1), ale používá ho jiný program.",
         "Kábel je pripojený (%1), ale používa ho iný program."},
    Text{Row::kHeldBy, "Kabel trzyma program %1 (proces %2).", "The program holding it is %1 (process %2).",
         "Es wird vom Programm %1 belegt (Prozess %2).",
         "Кабель занимает программа %1 (процесс %2).",
         "Kabel drží program %1 (proces %2).",
         "Kábel drží program %1 (proces %2)."},
    Text{Row::kPortNotThere, "Kabel jest widoczny w systemie, ale jego portu %1 nie ma.",
         "The cable is seen, but its port %1 is not there.",
         "Das Kabel ist sichtbar, aber sein Anschluss %1 ist nicht vorhanden.",
         "Кабель виден в системе, но его порта %1 нет.",
         "Kabel je v systému vidět, ale jeho port %1 neexistuje.",
         "Kábel je v systéme vidieť, ale jeho port %1 neexistuje."},
    Text{Row::kCannotOpen, "Nie można otworzyć kabla %1: %2", "The cable %1 cannot be opened: %2",
         "Das Kabel %1 lässt sich nicht öffnen: %2",
         "Не удается открыть кабель %1: %2",
         "Kabel %1 nelze otevřít: %2",
         "Kábel %1 nie je možné otvoriť: %2"},
    Text{Row::kDriverRefused, "Sterownik odmówił otwarcia kabla (%1).", "The driver refused to open the cable (%1).",
         "Der Treiber hat das Öffnen des Kabels abgelehnt (%1).",
         "Драйвер отказался открыть кабель (%1).",
         "Ovladač odmítl otevřít kabel (%1).",
         "Ovládač odmietol otvoriť kábel (%1)."},
    Text{Row::kReady, "Kabel Kesto-USB jest podłączony i gotowy do pracy.", "The Kesto-USB cable is plugged in and ready.",
         "Das Kesto-USB-Kabel ist angeschlossen und bereit.",
         "Кабель Kesto-USB подключен и готов к работе.",
         "Kabel Kesto-USB je připojen a připraven k práci.",
         "Kábel Kesto-USB je pripojený a pripravený na prácu."},

    Text{Row::kInstallFtdiDriver,
         "Zainstaluj sterownik D2XX firmy FTDI (z nim przychodzi plik %1), pobrany ze strony FTDI, "
         "dział Drivers, D2XX Drivers. Potem uruchom program ponownie.",
         "Install FTDI's D2XX driver (it brings %1), from FTDI's website, Drivers, D2XX Drivers. "
         "Then start the program again.",
         "Installieren Sie den D2XX-Treiber von FTDI (er bringt %1 mit), von der FTDI-Website, Drivers, "
         "D2XX Drivers. Starten Sie das Programm danach neu.",
         "Установите драйвер D2XX от FTDI (с ним поставляется файл %1) с сайта FTDI, раздел Drivers, "
         "D2XX Drivers. Затем снова запустите программу.",
         "Nainstalujte ovladač D2XX od firmy FTDI (obsahuje soubor %1) ze stránek FTDI, oddíl Drivers, "
         "D2XX Drivers. Potom program spusťte znovu.",
         "Nainštalujte ovládač D2XX od firmy FTDI (obsahuje súbor %1) zo stránky FTDI, časť Drivers, "
         "D2XX Drivers. Potom program spustite znova."},
    Text{Row::kReinstallProgram,
         "Zainstaluj program ponownie: jego pakiet zawiera sterownik kabla libkesto-tty.so. Potem uruchom program "
         "ponownie.",
         "Install the program again: its package brings the cable driver libkesto-tty.so. Then start the program "
         "again.",
         "Installieren Sie das Programm erneut: sein Paket bringt den Kabeltreiber libkesto-tty.so mit. Starten "
         "Sie das Programm danach neu.",
         "Установите программу заново: ее пакет содержит драйвер кабеля libkesto-tty.so. Затем снова запустите "
         "программу.",
         "Nainstalujte program znovu: jeho balíček obsahuje ovladač kabelu libkesto-tty.so. Potom program spusťte "
         "znovu.",
         "Nainštalujte program znova: jeho balík obsahuje ovládač kábla libkesto-tty.so. Potom program spustite "
         "znova."},
    Text{Row::kCheckDriverFile,
         "Sprawdź plik sterownika %1 albo wskaż inny sterownik opcją --driver, a potem uruchom program ponownie.",
         "Check the driver file %1, or name another driver with --driver, then start the program again.",
         "Prüfen Sie die Treiberdatei %1 oder nennen Sie mit --driver einen anderen Treiber und starten Sie das "
         "Programm danach neu.",
         "Проверьте файл драйвера %1 или укажите другой драйвер параметром --driver, затем снова запустите "
         "программу.",
         "Zkontrolujte soubor ovladače %1 nebo zadejte jiný ovladač volbou --driver a potom program spusťte "
         "znovu.",
         "Skontrolujte súbor ovládača %1 alebo zadajte iný ovládač voľbou --driver a potom program spustite "
         "znova."},
    Text{Row::kNotADriver,
         "Ta biblioteka nie jest sterownikiem D2XX: zainstaluj sterownik D2XX firmy FTDI albo wskaż właściwy "
         "opcją --driver.",
         "This library is no D2XX driver: install FTDI's D2XX driver, or name the right one with --driver.",
         "Diese Bibliothek ist kein D2XX-Treiber: Installieren Sie den D2XX-Treiber von FTDI oder nennen Sie "
         "mit --driver den richtigen.",
         "Эта библиотека не является драйвером D2XX: установите драйвер D2XX от FTDI или укажите нужный "
         "параметром --driver.",
         "Tato knihovna není ovladač D2XX: nainstalujte ovladač D2XX od firmy FTDI nebo zadejte správný "
         "volbou --driver.",
         "Táto knižnica nie je ovládač D2XX: nainštalujte ovládač D2XX od firmy FTDI alebo zadajte správny "
         "voľbou --driver."},
    Text{Row::kPlugCable,
         "Podłącz kabel Kesto-USB najpierw do modułu, potem do portu USB komputera. Jeśli jest podłączony, "
         "podłącz go do innego portu USB.",
         "Plug the Kesto-USB cable into the module first, then into a USB port of the computer. If it is plugged "
         "in, try another USB port.",
         "Stecken Sie das Kesto-USB-Kabel zuerst am Modul, dann an einem USB-Anschluss des Computers ein. Ist es "
         "eingesteckt, versuchen Sie einen anderen USB-Anschluss.",
         "Подключите кабель Kesto-USB сначала к модулю, затем к порту USB компьютера. Если он уже подключен, "
         "подключите его к другому порту USB.",
         "Připojte kabel Kesto-USB nejdřív k modulu, potom k portu USB počítače. Pokud už je připojený, "
         "zapojte ho do jiného portu USB.",
         "Pripojte kábel Kesto-USB najprv k modulu, potom k portu USB počítača. Ak už je pripojený, "
         "zapojte ho do iného portu USB."},
    Text{Row::kInstallUdevRule,
         "Brakuje reguły udev %1, która pozwala otworzyć kabel. Zainstaluj ją poleceniem:\n%2\npotem odłącz kabel "
         "i podłącz go ponownie.",
         "The udev rule %1 that lets you open the cable is missing. Install it with:\n%2\nthen unplug the cable "
         "and plug it in again.",
         "Die udev-Regel %1, die das Öffnen des Kabels erlaubt, fehlt. Installieren Sie sie mit:\n%2\n"
         "ziehen Sie danach das Kabel ab und stecken Sie es wieder ein.",
         "Нет правила udev %1, которое позволяет открыть кабель. Установите его командой:\n%2\nзатем отключите "
         "кабель и подключите его снова.",
         "Chybí pravidlo udev %1, které dovoluje kabel otevřít. Nainstalujte ho příkazem:\n%2\npotom kabel odpojte "
         "a znovu připojte.",
         "Chýba pravidlo udev %1, ktoré dovoľuje kábel otvoriť. Nainštalujte ho príkazom:\n%2\npotom kábel odpojte "
         "a znova pripojte."},
    Text{Row::kReloadUdevRules,
         "Reguła udev %1 jest zainstalowana. Wczytaj ją ponownie poleceniem:\n%2\npotem odłącz kabel i podłącz "
         "go ponownie. Przy pracy zdalnej (bez logowania przy komputerze) dodaj się do grupy dialout: "
         "sudo usermod -aG dialout $USER",
         "The udev rule %1 is installed. Have it read again with:\n%2\nthen unplug the cable and plug it in "
         "again. Working remotely (not logged in at the computer), add yourself to the dialout group: "
         "sudo usermod -aG dialout $USER",
         "Die udev-Regel %1 ist installiert. Lassen Sie sie neu einlesen mit:\n%2\nziehen Sie danach das Kabel "
         "ab und stecken Sie es wieder ein. Bei Fernarbeit (nicht am Computer angemeldet) nehmen Sie sich in die "
         "Gruppe dialout auf: sudo usermod -aG dialout $USER",
         "Правило udev %1 установлено. Перечитайте его командой:\n%2\nзатем отключите кабель и подключите его "
         "снова. При удаленной работе (без входа в систему за этим компьютером) добавьте себя в группу dialout: "
         "sudo usermod -aG dialout $USER",
         "Pravidlo udev %1 je nainstalováno. Načtěte ho znovu příkazem:\n%2\npotom kabel odpojte a znovu "
         "připojte. Při práci na dálku (bez přihlášení u počítače) se přidejte do skupiny dialout: "
         "sudo usermod -aG dialout $USER",
         "Pravidlo udev %1 je nainštalované. Načítajte ho znova príkazom:\n%2\npotom kábel odpojte a znova "
         "pripojte. Pri práci na diaľku (bez prihlásenia pri počítači) sa pridajte do skupiny dialout: "
         "sudo usermod -aG dialout $USER"},
    Text{Row::kCloseHolder,
         "Zamknij program, który używa kabla (np. terminal portu szeregowego albo drugie okno Mod Velinor), "
         "i sprawdź ponownie.",
         "Close the program that holds the cable (a serial terminal, say, or a second Mod Velinor), then check "
         "again.",
         "Schließen Sie das Programm, das das Kabel belegt (etwa ein serielles Terminal oder ein zweites Mod "
         "Velinor), und prüfen Sie erneut.",
         "Закройте программу, которая занимает кабель (например, терминал последовательного порта или второе окно "
         "Mod Velinor), и проверьте снова.",
         "Zavřete program, který kabel používá (např. terminál sériového portu nebo druhé okno Mod Velinor), "
         "a zkontrolujte znovu.",
         "Zatvorte program, ktorý kábel používa (napr. terminál sériového portu alebo druhé okno Mod Velinor), "
         "a skontrolujte znova."},
    Text{Row::kReplug, "Odłącz kabel i podłącz go ponownie; jeśli to nie pomoże, uruchom komputer ponownie.",
         "Unplug the cable and plug it in again; if that does not help, restart the computer.",
         "Ziehen Sie das Kabel ab und stecken Sie es wieder ein; hilft das nicht, starten Sie den Computer neu.",
         "Отключите кабель и подключите его снова; если это не поможет, перезагрузите компьютер.",
         "Odpojte kabel a znovu ho připojte; pokud to nepomůže, restartujte počítač.",
         "Odpojte kábel a znova ho pripojte; ak to nepomôže, reštartujte počítač."},
    Text{Row::kReplugAndRetry, "Odłącz kabel, podłącz go ponownie i sprawdź ponownie.",
         "Unplug the cable, plug it in again, then check again.",
         "Ziehen Sie das Kabel ab, stecken Sie es wieder ein und prüfen Sie erneut.",
         "Отключите кабель, подключите его снова и проверьте еще раз.",
         "Odpojte kabel, znovu ho připojte a zkontrolujte znovu.",
         "Odpojte kábel, znova ho pripojte a skontrolujte znova."},
    Text{Row::kNothingToDo, "Nic: moduły można odczytywać i zapisywać.", "Nothing: modules can be read and written.",
         "Nichts: Module können gelesen und geschrieben werden.",
         "Ничего: модули можно считывать и записывать.",
         "Nic: moduly lze načítat i zapisovat.",
         "Nič: moduly je možné načítať aj zapisovať."},
};

// A number in the TextTable, not a row of kRows. noCableText uses it when no cable was found, and
// also when the cable is free.
constexpr int kNoCableSlot = 133;
// This slot and the next are the two ordinary states in connectionStatusText, kFree and kNoCable;
// the numbers must stay in step with the table's own.
constexpr int kConnectedSlot = 170;
constexpr int kNotConnectedSlot = 171;

// The udev rule as the package installs it, for the port kesto-tty opens.
const QString kUdevRuleLine = QStringLiteral(
    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"0403\", ATTRS{product}==\"TARVELKESTO\", TAG+=\"uaccess\"");

// Gives the sentence with its markers still in place, for the caller to fill with arg(). Each
// single row used below is fetched through here, so the choice of language is made in one spot.
QString text(Row row, int Nr_Jezyka)
{
    return textIn(kRows, row, Nr_Jezyka);
}

// Which driver the user should be told to install: the one the program looked for.
Row driverFix(const QString& library)
{
    // Only the file name counts, and in lower case, so a full path and another spelling both
    // match: "/usr/lib/libftd2xx.so" becomes "libftd2xx.so", and "FTD2XX.DLL" becomes
    // "ftd2xx.dll".
    const QString file = QFileInfo(library).fileName().toLower();
    if (file == QLatin1String("ftd2xx.dll") || file == QLatin1String("libftd2xx.so"))
        return Row::kInstallFtdiDriver;
    // This driver comes in the program's own package, so there is nothing to download: the advice
    // is to install the program again.
    if (file == QLatin1String("libkesto-tty.so"))
        return Row::kReinstallProgram;
    // The whole name is compared, so "libftd2xx.so.1" ends here too, as does an empty one; the
    // user is sent to the file itself or to --driver.
    return Row::kCheckDriverFile;
}

// Picks the advice by whether the udev rule is already on the system. Both rows take the rule's
// file as %1 and a ready shell command as %2, which stands on a line of its own so that it can be
// copied whole.
QString permissionFix(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    // With the rule in place udev has only to read its rules again and apply them to the ports
    // present, which the trigger part asks for. The rule's uaccess tag gives rights to the user
    // logged in at the computer itself; a remote session gets none from it, hence the row's advice
    // about the dialout group.
    if (diagnosis.udevRuleInstalled)
        return text(Row::kReloadUdevRules, Nr_Jezyka)
            .arg(QLatin1String(kPackagedUdevRule),
                 QStringLiteral("sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=tty"));
    // The inner arg() builds the command first, from the rule line and the file to write; the
    // finished command then becomes %2 of the sentence. The rule stands in single quotes because
    // it is full of double quotes, which the shell would otherwise strip. tee under sudo writes
    // the file, since a plain redirection would be done by the user's own shell, without root's
    // rights.
    return text(Row::kInstallUdevRule, Nr_Jezyka)
        .arg(QLatin1String(kLocalUdevRule),
             QStringLiteral("echo '%1' | sudo tee %2 && sudo udevadm control --reload-rules")
                 .arg(kUdevRuleLine, QLatin1String(kLocalUdevRule)));
}

// Adds the system's reason as a second line. When the diagnosis has none, the sentence stays as it
// is, so that no "The system says:" stands there with nothing after it. The sentence is taken by
// value, so the caller's string is not changed.
QString withSystemReason(QString sentence, const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    if (!diagnosis.detail.isEmpty())
        sentence += QLatin1Char('\n') + text(Row::kSystemSays, Nr_Jezyka).arg(diagnosis.detail);
    return sentence;
}

} // namespace

// Row is private to this file, so callers outside name a label by CableCheckText, and the switch
// leads each name to the row of the same name.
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
    // Reached by a value that no case names; the answer is then an empty string. With no default
    // above, the compiler can warn about a name that was added to the enumeration and forgotten
    // here.
    return {};
}

// The first part of the text: one row without markers for each problem, short enough to serve as a
// status line too. A problem added to CableProblem needs a case here, in cableDetail and in
// cableFix, or its part of the text stays empty.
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
        // Both strings go in by one arg() call, which fills the markers in a single pass: a "%2"
        // that happened to stand in the library's path is left as it is and not taken for a
        // marker.
        return text(Row::kDriverNotLoaded, Nr_Jezyka).arg(diagnosis.library, diagnosis.detail);
    case CableProblem::kDriverIncomplete:
        return text(Row::kDriverLacksCall, Nr_Jezyka).arg(diagnosis.library, diagnosis.detail);
    case CableProblem::kNoCable:
        return withSystemReason(text(Row::kNoCableSeen, Nr_Jezyka), diagnosis, Nr_Jezyka);
    case CableProblem::kNoPermission:
        return text(Row::kNotPermitted, Nr_Jezyka).arg(diagnosis.port);
    case CableProblem::kHeld: {
        // Without a port, kHeldAt would show empty brackets, so a row that has none takes its
        // place.
        QString held = diagnosis.port.isEmpty() ? text(Row::kHeldByAnother, Nr_Jezyka)
                                                : text(Row::kHeldAt, Nr_Jezyka).arg(diagnosis.port);
        // Process id 0 means that the holder is not known, and the text then names none. With the
        // name "term" and the id 4242 the English text goes on "The program holding it is term
        // (process 4242)."
        if (diagnosis.holderPid != 0)
            held += QLatin1Char(' ') + text(Row::kHeldBy, Nr_Jezyka).arg(diagnosis.holderName).arg(diagnosis.holderPid);
        return held;
    }
    case CableProblem::kPortMissing:
        return text(Row::kPortNotThere, Nr_Jezyka).arg(diagnosis.port);
    case CableProblem::kOpenFailed:
        // Without a port, detail holds the driver's status; with one, it holds the system's
        // reason. The rows also differ in their markers: kDriverRefused has only %1, while
        // kCannotOpen has %1 for the port and %2 for the reason.
        if (diagnosis.port.isEmpty())
            return text(Row::kDriverRefused, Nr_Jezyka).arg(diagnosis.detail);
        return text(Row::kCannotOpen, Nr_Jezyka).arg(diagnosis.port, diagnosis.detail);
    case CableProblem::kFree:
        return text(Row::kReady, Nr_Jezyka);
    }
    return {};
}

// The last part: what the user can do. Two problems need more than their name to choose the
// advice: kNoDriver looks at the library, and kNoPermission at whether the udev rule is there. The
// other six give one row each, as it stands.
QString cableFix(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    switch (diagnosis.problem) {
    case CableProblem::kNoDriver: {
        const Row fix = driverFix(diagnosis.library);
        // This row names its library in its own words and has no marker; arg() on it would change
        // nothing and log a warning about a missing argument.
        if (fix == Row::kReinstallProgram)
            return text(fix, Nr_Jezyka);
        // kCheckDriverFile sends the user to that very file and so shows the library as given,
        // path included. kInstallFtdiDriver says which file the installation brings, and the name
        // alone will do: "/opt/x/libftd2xx.so" is shown as "libftd2xx.so".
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

// Summary, detail and advice are set apart by blank lines, with the label "What to do:" on the
// line above the advice. For a free cable the English text opens with "Cable connected and free"
// and closes with "Nothing: modules can be read and written." All three parts get the same
// diagnosis, so they speak of the same problem.
QString cableWholeText(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    return cableSummary(diagnosis, Nr_Jezyka) + QStringLiteral("\n\n") + cableDetail(diagnosis, Nr_Jezyka)
           + QStringLiteral("\n\n") + text(Row::kWhatToDo, Nr_Jezyka) + QLatin1Char('\n') + cableFix(diagnosis, Nr_Jezyka);
}

// The short state of the connection. Connected and not connected come from the TextTable; any
// other problem gets its summary from kRows, in the language that Teksty is set to at the time of
// the call. A held cable therefore reads "Cable held by another program" in English, not just as
// not connected.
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

// Gives the table's general sentence or, when the diagnosis names a definite obstacle, the detail
// and the fix with a blank line between them. The summary and the label "What to do:" are left out
// here.
QString noCableText(const TextTable& Teksty, const CableDiagnosis& diagnosis)
{
    // kFree joins kNoCable because its own rows would say that the cable is ready and that there
    // is nothing to do, which does not explain a missing cable.
    if (diagnosis.problem == CableProblem::kNoCable || diagnosis.problem == CableProblem::kFree)
        return Teksty.text(kNoCableSlot);
    return cableDetail(diagnosis, Teksty.Nr_Jezyka) + QStringLiteral("\r\n\r\n") + cableFix(diagnosis, Teksty.Nr_Jezyka);
}

// kRows cannot be reached from outside this file, so the check for missing translations has to
// start here. It is given the whole table and needs no diagnosis, so it does not depend on which
// problems have come up.
QStringList cableCheckTextsLackingLanguages()
{
    return rowsLackingLanguages(kRows, QStringLiteral("CableCheckText"));
}

} // namespace velinor
