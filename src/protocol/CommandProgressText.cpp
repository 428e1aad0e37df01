/*
 * Turns a command's progress into a line in the chosen language, picking the text by step and
 * filling in the attempt numbers.
 */
#include "protocol/CommandProgressText.h"

#include "lang/OwnTexts.h"

namespace velinor {

namespace {

OwnText stepText(CommandStep step)
{
    switch (step) {
    case CommandStep::kIdentifying:
        return OwnText::kIdentifyingModule;
    case CommandStep::kReading:
        return OwnText::kReadingAttempt;
    case CommandStep::kWriting:
        return OwnText::kWritingAttempt;
    case CommandStep::kReadingBack:
        break;
    }
    return OwnText::kReadingBackAttempt;
}

} // namespace

QString commandProgressText(const CommandProgress& progress, int Nr_Jezyka)
{
    QString text = ownText(stepText(progress.step), Nr_Jezyka);
    // The identification is reported once, with 0 of 0, so it has no numbers to fill in.
    if (progress.step != CommandStep::kIdentifying)
        text = text.arg(progress.attempt).arg(progress.attempts);
    return text;
}

} // namespace velinor
