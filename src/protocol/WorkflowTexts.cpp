#include "protocol/WorkflowTexts.h"

#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/TextTable.h"
#include "settings/PanelRows.h"

namespace velinor {

namespace {

// The table's "Wrong module number" stands in its box with two blanks after it.
QString wrongModuleNumber(const TextTable& Teksty)
{
    return Teksty.text(TextSlot::kWrongModuleNumber) + QStringLiteral("  ");
}

OwnText heldText(HeldSettings held)
{
    switch (held) {
    case HeldSettings::kNew:
        return OwnText::kModuleHoldsNewSettings;
    case HeldSettings::kOld:
        return OwnText::kModuleHoldsOldSettings;
    case HeldSettings::kOther:
        break;
    }
    return OwnText::kModuleHoldsOtherSettings;
}

// The buttons the read-back found holding other numbers than written.
QString differencesLine(const WorkflowOutcome& outcome, int language)
{
    QStringList buttons;
    for (int button : outcome.differing)
        buttons.append(ownText(OwnText::kButtonHolds, language)
                           .arg(button)
                           .arg(callNumberText(outcome.readBack[button], language),
                                callNumberText(outcome.written[button], language)));
    return ownText(OwnText::kVerifyFound, language).arg(buttons.join(QStringLiteral("; ")));
}

QStringList writeFailedLines(const WorkflowOutcome& outcome, const TextTable& Teksty)
{
    const int language = Teksty.Nr_Jezyka;
    if (!outcome.write.dataSent)
        return {Teksty.text(TextSlot::kTransmissionError), ownText(OwnText::kModuleKeptItsSettings, language)};
    QStringList lines{Teksty.text(TextSlot::kTransmissionError), Teksty.text(TextSlot::kNotSavedInFull),
                      Teksty.text(TextSlot::kRepeatOperation)};
    if (outcome.heldAfter) {
        lines.append(ownText(heldText(*outcome.heldAfter), language));
        if (!outcome.differing.empty())
            lines.append(differencesLine(outcome, language));
    }
    return lines;
}

} // namespace

OutcomeLines readOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty)
{
    switch (outcome.end) {
    case WorkflowEnd::kReadRefused:
        return {{wrongModuleNumber(Teksty), Teksty.text(TextSlot::kDataNotRead)}, false};
    case WorkflowEnd::kReadFailed:
        return {{Teksty.text(TextSlot::kReadingError), Teksty.text(TextSlot::kDataNotRead)}, false};
    default:
        break;
    }
    return {{}, outcome.end == WorkflowEnd::kDone};
}

OutcomeLines writeOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty)
{
    const int language = Teksty.Nr_Jezyka;
    switch (outcome.end) {
    case WorkflowEnd::kDone:
        // An acknowledgement that never came is worth a line when the module took the data anyway.
        return {{Teksty.text(TextSlot::kDataSaved),
                 outcome.acknowledgementLost ? ownText(OwnText::kModuleHoldsNewSettings, language) : QString()},
                true};
    case WorkflowEnd::kWriteRefused:
        return {{wrongModuleNumber(Teksty), Teksty.text(TextSlot::kDataNotSaved)}, false};
    case WorkflowEnd::kWriteFailed:
        return {writeFailedLines(outcome, Teksty), false};
    case WorkflowEnd::kVerifyDifference:
        return {{differencesLine(outcome, language)}, false};
    case WorkflowEnd::kReadBackFailed:
        return {{ownText(OwnText::kReadBackFailed, language)}, false};
    default:
        break;
    }
    return {{}, false};
}

OutcomeLines stoppedOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty)
{
    OwnText held = OwnText::kCancelledBeforeWrite;
    if (outcome.writeStarted && outcome.write.result == kDone)
        held = OwnText::kCancelledAfterWrite;
    else if (outcome.writeStarted && outcome.write.dataSent)
        held = OwnText::kCancelledDuringWrite;
    return {{ownText(held, Teksty.Nr_Jezyka)}, false};
}

QString boxText(const OutcomeLines& outcome)
{
    return outcome.lines.join(QStringLiteral("\r\n"));
}

QString sentenceText(const QStringList& lines)
{
    QStringList sentences;
    for (const QString& line : lines) {
        QString sentence = line.trimmed();
        if (sentence.isEmpty())
            continue;
        if (!sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('!')))
            sentence += QLatin1Char('.');
        sentences.append(sentence);
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace velinor
