/*
 * Turns the outcome of a finished read, write or series step into the lines shown to the user, and
 * joins such lines for display. The outcome functions choose by how the workflow ended, so they
 * rely on the fields which that end has filled. Failed writes share one helper that adds what the
 * read-back found, and a failed series module falls through to the same lines as a single write.
 * Ends without a text here come back with no lines, which leaves the wording to the caller.
 * Nothing is kept between calls.
 */
#include "protocol/WorkflowTexts.h"

#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/TextTable.h"
#include "protocol/SeriesWorkflow.h"
#include "settings/PanelRows.h"

namespace velinor {

namespace {

// The table's "Wrong module number" stands in its box with two blanks after it.
QString wrongModuleNumber(const TextTable& Teksty)
{
    return Teksty.text(TextSlot::kWrongModuleNumber) + QStringLiteral("  ");
}

// Has no default label: kUnknown leaves the switch and shares the last return with a value outside
// the enumerators.
OwnText heldText(HeldSettings held)
{
    switch (held) {
    case HeldSettings::kNew:
        return OwnText::kModuleHoldsNewSettings;
    case HeldSettings::kOld:
        return OwnText::kModuleHoldsOldSettings;
    case HeldSettings::kOther:
        return OwnText::kModuleHoldsOtherSettings;
    case HeldSettings::kUnknown:
        break;
    }
    return OwnText::kModuleHoldsUnknown;
}

// The buttons the read-back found holding other numbers than written.
QString differencesLine(const WorkflowOutcome& outcome, int language)
{
    QStringList buttons;
    // Each entry indexes both blocks directly, so it must be a valid position in them. The slots
    // are filled in the order button, number found, number written: for button 3, the texts of
    // readBack[3] and then written[3].
    for (int button : outcome.differing)
        buttons.append(ownText(OwnText::kButtonHolds, language)
                           .arg(button)
                           .arg(callNumberText(outcome.readBack[button], language),
                                callNumberText(outcome.written[button], language)));
    return ownText(OwnText::kVerifyFound, language).arg(buttons.join(QStringLiteral("; ")));
}

// What the read-back after a write that went wrong showed, or that nothing could be read.
QStringList evidenceLines(const WorkflowOutcome& outcome, int language)
{
    // An empty heldAfter is not the same as kUnknown: the first gives no lines at all, the second
    // still gives the line for unknown settings.
    if (!outcome.heldAfter)
        return {};
    QStringList lines{ownText(heldText(*outcome.heldAfter), language)};
    // Old settings need no list of buttons unless data went out that the module did not keep.
    if (!outcome.differing.empty() && (outcome.write.dataSent || *outcome.heldAfter == HeldSettings::kOther))
        lines.append(differencesLine(outcome, language));
    if (outcome.mayAwaitData)
        lines.append(ownText(OwnText::kModuleMayAwaitData, language));
    return lines;
}

QStringList writeFailedLines(const WorkflowOutcome& outcome, const TextTable& Teksty)
{
    QStringList lines{Teksty.text(TextSlot::kTransmissionError)};
    // These two lines speak of data that was not kept whole, so they appear only once data bytes
    // went out.
    if (outcome.write.dataSent)
        lines << Teksty.text(TextSlot::kNotSavedInFull) << Teksty.text(TextSlot::kRepeatOperation);
    return lines + evidenceLines(outcome, Teksty.Nr_Jezyka);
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
    // A finished read is a success with no lines; the remaining ends give no lines and no success.
    return {{}, outcome.end == WorkflowEnd::kDone};
}

OutcomeLines writeOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty)
{
    const int language = Teksty.Nr_Jezyka;
    switch (outcome.end) {
    // The second line is empty after a normal acknowledgement. boxText keeps it as a closing line
    // break, while sentenceText drops it.
    case WorkflowEnd::kDone:
        // An acknowledgement that never came is worth a line when the module took the data anyway.
        return {{Teksty.text(TextSlot::kDataSaved),
                 outcome.acknowledgementLost ? ownText(OwnText::kModuleHoldsNewSettings, language) : QString()},
                true};
    case WorkflowEnd::kWriteRefused:
        return {QStringList{wrongModuleNumber(Teksty), Teksty.text(TextSlot::kDataNotSaved)}
                    + evidenceLines(outcome, language),
                false};
    case WorkflowEnd::kWriteFailed:
        return {writeFailedLines(outcome, Teksty), false};
    // With no differing buttons heldAfter is dereferenced unchecked, so an outcome with this end
    // must carry it.
    case WorkflowEnd::kVerifyDifference:
        // Buttons that differ say it all; a block that differs only in the module's code says so.
        return {{outcome.differing.empty() ? ownText(heldText(*outcome.heldAfter), language)
                                           : differencesLine(outcome, language)},
                false};
    case WorkflowEnd::kReadBackFailed:
        return {{ownText(OwnText::kReadBackFailed, language), ownText(OwnText::kModuleHoldsUnknown, language)},
                false};
    default:
        break;
    }
    return {{}, false};
}

OutcomeLines stoppedOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty)
{
    // Once a write frame went out, only a read-back could tell, and none was made.
    OwnText held = OwnText::kCancelledBeforeWrite;
    // Only the presence of heldAfter counts here, not its value. The acknowledged case is tested
    // first: kUnknown with result kDone gives the text for after the write, with kNoValidReply the
    // one for during it.
    if (outcome.heldAfter && outcome.write.result == kDone)
        held = OwnText::kCancelledAfterWrite;
    else if (outcome.heldAfter)
        held = OwnText::kCancelledDuringWrite;
    QStringList lines{ownText(held, Teksty.Nr_Jezyka)};
    if (outcome.mayAwaitData)
        lines.append(ownText(OwnText::kModuleMayAwaitData, Teksty.Nr_Jezyka));
    return {lines, false};
}

OutcomeLines seriesModuleLines(const SeriesModule& module, int chosenPanel, const TextTable& Teksty)
{
    const int language = Teksty.Nr_Jezyka;
    switch (module.step) {
    case SeriesStep::kWritten:
        return {{ownText(module.outcome.verified ? OwnText::kSeriesWritten : OwnText::kSeriesWrittenUnchecked, language)
                     .arg(module.number)},
                true};
    // Counts as success although nothing was sent; the number is that of the earlier module.
    case SeriesStep::kAlreadyWritten:
        return {{ownText(OwnText::kSeriesAlreadyWritten, language).arg(module.number)}, true};
    case SeriesStep::kFailed:
        break;
    }
    // Must come before the write's lines, which have none for kDeclined.
    if (module.otherKind())
        return {{ownText(OwnText::kSeriesOtherKind, language).arg(panelModels(chosenPanel))}, false};
    return writeOutcomeLines(module.outcome, Teksty);
}

QString boxText(const OutcomeLines& outcome)
{
    return outcome.lines.join(QStringLiteral("\r\n"));
}

// Trimming comes first, or the blanks after a text would hide its closing mark and a second one
// would follow. The lines "Saved  ", "" and "Repeat!" become "Saved. Repeat!".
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
