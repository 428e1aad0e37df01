/*
 * Holds the cable's installation instructions in Polish and in English, each built afresh as a
 * list with one entry per paragraph and an empty entry for a blank line. Numbers, letters and the
 * three-space indents are part of the text, so a step put in the middle means renumbering by hand.
 * Both lists have the same 24 entries in the same order, and a change to one needs its counterpart
 * in the other. The path of the udev rule is the one entry they share, so it is changed in a
 * single place.
 */
#include "info/UsbCableText.h"

namespace velinor {

namespace {

// Where the Debian package puts the cable's udev rule; on a line of its own, so that it is never
// broken at a hyphen.
const QString kUdevRule = QStringLiteral("   /usr/lib/udev/rules.d/70-mod-velinor-kesto.rules");

} // namespace

// Takes no language number: the caller chooses between this and the English list. The shared path
// entry is a namespace-scope QString set up at program start, so neither function may be called
// while another file's static objects are being built.
QStringList usbCableInstructionsPolish()
{
    // Neighbouring literals inside one QStringLiteral join into a single entry, which is how a
    // long sentence spans source lines. The space before the closing quote of the first piece has
    // to stay: without it "systemach " and "Windows" would run together as one word.
    return {
        QStringLiteral("INSTRUKCJA INSTALACJI I PODŁĄCZENIA KABLA Kesto - USB v2.0"),
        QString(),
        QStringLiteral("1. UWAGA! Nie podłączaj kabla Kesto - USB do komputera, zanim nie zainstalujesz jego sterowników."),
        QString(),
        QStringLiteral("2. Instalacja sterowników:"),
        QStringLiteral("   a) upewnij się, że kabel Kesto - USB nie jest podłączony do komputera;"),
        QStringLiteral("   b) uruchom program instalacyjny: \"Kesto_sterownik(x86).exe\" w 32-bitowych systemach "
                       "Windows XP, Vista i 7, \"Kesto_sterownik(x64).exe\" w ich wersjach 64-bitowych;"),
        QStringLiteral("   c) wykonuj polecenia instalatora, przechodząc do kolejnych okien przyciskiem \"Dalej\";"),
        QStringLiteral("   d) zakończ instalację przyciskiem \"Zakończ\"."),
        QString(),
        QStringLiteral("3. UWAGA! Aby nie uszkodzić urządzeń, zachowaj kolejność podłączania:"),
        QStringLiteral("   a) najpierw podłącz kabel do urządzenia,"),
        QStringLiteral("   b) potem podłącz kabel do komputera,"),
        QStringLiteral("   c) na końcu włącz zasilanie urządzenia, jeśli urządzenie go wymaga."),
        QStringLiteral("   Zasilacza zewnętrznego wymagają: panel Domira-P i moduł Domira Nona."),
        QStringLiteral("   Bez zasilacza zewnętrznego, zasilane z kabla, pracują moduły Kesto Duo, Kesto Hexa, "
                       "Kesto Deka i Kesto Deka-S."),
        QString(),
        QStringLiteral("4. Kabel Kesto - USB v2.0 nie ma osobnych wersji krosowanej i prostej: jeden kabel służy "
                       "do wszystkich urządzeń firmy Tarvel."),
        QString(),
        QStringLiteral("5. Sterowniki kabla są własnością firmy Future Technology Devices International Ltd. (FTDI). "
                       "Ich licencję można przeczytać na stronie internetowej FTDI."),
        QString(),
        QStringLiteral("Linux: kabel nie wymaga programu instalacyjnego sterowników. Pakiet programu instaluje "
                       "regułę udev:"),
        kUdevRule,
        QStringLiteral("która daje dostęp do kabla użytkownikowi zalogowanemu przy komputerze (bez grupy dialout) "
                       "i trzyma ModemManager z dala od kabla. Po instalacji pakietu odłącz kabel i podłącz go "
                       "ponownie. Program zainstalowany inaczej ma tę regułę pod swoim prefiksem: skopiuj ją do "
                       "/etc/udev/rules.d/."),
    };
}

// More than the wording differs from the Polish list: the installers are called Kesto_driver here
// and Kesto_sterownik there, and the buttons are "Next" and "Finish" instead of "Dalej" and
// "Zakończ". A renamed installer has to be corrected in both.
QStringList usbCableInstructionsEnglish()
{
    // The last three entries are one sentence: the Linux entry ends in "installs the udev rule",
    // the path follows as its own entry, and "which gives the user" carries on in lower case. They
    // must stay together and in this order. The connection steps under point 3 also depend on
    // their order, device first, computer second, power last, since the text warns of damage
    // otherwise.
    return {
        QStringLiteral("INSTRUCTIONS FOR INSTALLING AND CONNECTING THE Kesto - USB v2.0 CABLE"),
        QString(),
        QStringLiteral("1. CAUTION! Do not connect the Kesto - USB cable to the computer before its drivers "
                       "are installed."),
        QString(),
        QStringLiteral("2. Installing the drivers:"),
        QStringLiteral("   a) make sure that the Kesto - USB cable is not connected to the computer;"),
        QStringLiteral("   b) run the installer: \"Kesto_driver(x86).exe\" on 32-bit Windows XP, Vista and 7, "
                       "\"Kesto_driver(x64).exe\" on their 64-bit editions;"),
        QStringLiteral("   c) follow the installer's screens, going on with the \"Next\" button;"),
        QStringLiteral("   d) finish the installation with the \"Finish\" button."),
        QString(),
        QStringLiteral("3. CAUTION! Keep to this order of connection, so as not to damage the devices:"),
        QStringLiteral("   a) first connect the cable to the device,"),
        QStringLiteral("   b) then connect the cable to the computer,"),
        QStringLiteral("   c) last switch on the device's power supply, where the device needs one."),
        QStringLiteral("   An external power supply is needed by the Domira-P door panel and the Domira Nona module."),
        QStringLiteral("   The Kesto Duo, Kesto Hexa, Kesto Deka and Kesto Deka-S modules need none: the cable "
                       "powers them."),
        QString(),
        QStringLiteral("4. The Kesto - USB v2.0 cable has no separate crossed and straight variants: one cable "
                       "serves all of Tarvel's devices."),
        QString(),
        QStringLiteral("5. The cable's drivers belong to Future Technology Devices International Ltd. (FTDI). "
                       "Their licence is on FTDI's web site."),
        QString(),
        QStringLiteral("Linux: the cable needs no driver installer. The program's package installs the udev rule"),
        kUdevRule,
        QStringLiteral("which gives the user at the computer access to the cable (no dialout group needed) and keeps "
                       "ModemManager away from it. After installing the package, unplug the cable and plug it in "
                       "again. A program installed another way has the rule under its own prefix: copy it to "
                       "/etc/udev/rules.d/."),
    };
}

} // namespace velinor
