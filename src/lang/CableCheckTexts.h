#pragma once

#include "link/CableDiagnosis.h"

#include <QString>
#include <QStringList>

namespace velinor {

class TextTable;

// The texts of the cable check, in the user's language: what stands in the way of the cable,
// why, and what to do about it. The window's status line, tool tips, cable-check window and
// device commands, and velinor status, all say it in these words.
enum class CableCheckText {
    kCaption,    // the cable-check window's caption
    kMenuItem,   // the Info menu's item that opens it
    kCheckAgain, // its button that looks at the cable again
    kClose,      // its button that closes it
    kWhatToDo,   // the heading over the fix
};
QString cableCheckText(CableCheckText text, int Nr_Jezyka);

// One short line for the status line: "Cable held by another program".
QString cableSummary(const CableDiagnosis& diagnosis, int Nr_Jezyka);
// What the driver and the system said, in sentences: the file, the port, the holder.
QString cableDetail(const CableDiagnosis& diagnosis, int Nr_Jezyka);
// What to do about it.
QString cableFix(const CableDiagnosis& diagnosis, int Nr_Jezyka);
// All three, for a tool tip or the cable-check window: the summary, the detail, and the fix
// under its heading.
QString cableWholeText(const CableDiagnosis& diagnosis, int Nr_Jezyka);

// The connection status line: text 170 or 171 as the monitor has always shown them, the short
// diagnosis for any other problem.
QString connectionStatusText(const TextTable& Teksty, const CableDiagnosis& diagnosis);

// The message of a device command that finds the cable unusable: text 133 when no cable is
// seen, else the diagnosis with its fix, so that the box never says "no cable" of a cable
// that is plugged in.
QString noCableText(const TextTable& Teksty, const CableDiagnosis& diagnosis);

// One line for each of these texts that lacks a language, for whoever translates them.
QStringList cableCheckTextsLackingLanguages();

} // namespace velinor
