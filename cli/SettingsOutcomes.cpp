/*
 * Turns the results of checking, loading and saving settings into what the user sees and the exit
 * code the command ends with. The commands load a file themselves and hand a failed result to
 * failLoading, which words faults in single fields through fieldErrorText. Saving runs through
 * saveAndReport, which passes a failure on to failSaving and otherwise confirms the path as text
 * or JSON. Failures of files end with kFileError, while a bad --description is a usage error.
 * Paths are turned to native separators for display, but the file is saved under the path as
 * given.
 */
#include "SettingsOutcomes.h"

#include "files/DescriptionProblemText.h"
#include "files/SettingsFileQuestions.h"
#include "lang/TextSlots.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace velinor::cli {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a new problem
// that has no text yet; the empty string at the end is only for a value outside the cases.
QString fieldErrorText(const Console& console, const QString& path, const SettingsFieldError& error)
{
    // A line above 0 means the fault can be placed, and the message then names path and line; with
    // 0 the path stands alone.
    const QString where = error.line > 0 ? console.text(CliText::kAtLine).arg(path).arg(error.line) : path;
    switch (error.problem) {
    case SettingsFieldProblem::kUnreadable:
        // The line also tells the two forms apart: an unreadable line is told as bad CSV, while a
        // fault without a line is told as a missing JSON object.
        return console.text(error.line > 0 ? CliText::kNotCsvLine : CliText::kNoJsonObject).arg(where, error.detail);
    case SettingsFieldProblem::kMissingKey:
        return console.text(CliText::kMissingKey).arg(where, error.key);
    case SettingsFieldProblem::kExtraKey:
        return console.text(CliText::kExtraKey).arg(where, error.key);
    case SettingsFieldProblem::kTwiceGiven:
        return console.text(CliText::kKeyTwice).arg(where, error.key);
    case SettingsFieldProblem::kNoSuchButton:
        return console.text(CliText::kNoSuchButton).arg(where, error.key);
    case SettingsFieldProblem::kOutOfRange:
        return console.text(CliText::kCallNumberOutOfRange).arg(where, error.key, error.detail);
    case SettingsFieldProblem::kBadValue:
        return console.text(CliText::kBadValue).arg(where, error.key, error.detail);
    case SettingsFieldProblem::kOtherSchema:
        return console.text(CliText::kOtherSchema).arg(where, error.detail);
    case SettingsFieldProblem::kBadDescription:
        // The description's problem must be set whenever this case is, as it is dereferenced
        // unchecked. Its text has no place for the path, so the path is put in front here.
        return where + QStringLiteral(": ") + descriptionProblemText(*error.description, console.language());
    }
    return {};
}

} // namespace

std::optional<QString> checkedDescriptionOption(const Console& console, const QString& given, ExitCode& failure)
{
    // Callers get the text that came out of the check, not the words as typed, so what they store
    // is what was checked. The failure code is left alone on success.
    const CheckedDescription checked = checkedDescription(given);
    if (checked.problem) {
        failure = console.usageError(descriptionProblemText(*checked.problem, console.language()));
        return std::nullopt;
    }
    return checked.text;
}

ExitCode failLoading(const Console& console, const QString& path, const LoadedSettings& loaded)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString choose = console.text(CliText::kChooseSettingsFile);
    // Meant to be called with a problem: kNone tells nothing and falls through to kDone, which a
    // caller would take for success. Two cases dereference optional details unchecked, so whoever
    // fills LoadedSettings must set failure along with kCannotRead and fieldError along with
    // kBadFields.
    switch (loaded.problem) {
    case SettingsLoadProblem::kNone:
        break;
    case SettingsLoadProblem::kCannotRead:
        return console.fail(ExitCode::kFileError, console.text(CliText::kCannotRead).arg(shownPath, systemReason(loaded.failure->reason)),
                            console.text(CliText::kCheckReadable));
    case SettingsLoadProblem::kNotSettingsFile:
        return console.fail(ExitCode::kFileError, notSettingsFileText(path, console.language()), choose);
    case SettingsLoadProblem::kOtherDevice:
        return console.fail(ExitCode::kFileError,
                            shownPath + QStringLiteral(": ") + console.slot(TextSlot::kFileForOtherDevice), choose);
    case SettingsLoadProblem::kOtherVersion:
        return console.fail(ExitCode::kFileError,
                            shownPath + QStringLiteral(": ") + console.slot(TextSlot::kOtherFileVersion), choose);
    case SettingsLoadProblem::kTooLarge:
        return console.fail(ExitCode::kFileError, console.text(CliText::kTooLarge).arg(shownPath), choose);
    case SettingsLoadProblem::kBadFields:
        return console.fail(ExitCode::kFileError, fieldErrorText(console, shownPath, *loaded.fieldError),
                            console.text(CliText::kCorrectFile));
    }
    return ExitCode::kDone;
}

ExitCode failSaving(const Console& console, const QString& path, const FileFailure& failure)
{
    // Told apart from the other faults because the remedy differs: another name is needed, not
    // write access. The set command also comes here before any save, with what
    // refuseNonRegularFile found.
    if (failure.fault == FileFault::kNotRegularFile)
        return console.fail(ExitCode::kFileError, console.text(CliText::kNotRegularFile).arg(QDir::toNativeSeparators(path)),
                            console.text(CliText::kNameOrdinaryFile));
    return console.fail(ExitCode::kFileError,
                        console.text(CliText::kCannotWrite).arg(QDir::toNativeSeparators(path), systemReason(failure.reason)),
                        console.text(CliText::kCheckWritable));
}

ExitCode saveAndReport(const Console& console, const QString& path, const SettingsFileContent& content,
                       SettingsFormat format)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    // The save comes first, so the confirmation is given only for a file that was written.
    if (const std::optional<FileFailure> failure = saveSettings(path, content, format))
        return failSaving(console, path, *failure);
    if (console.json()) {
        const QJsonObject result{{QStringLiteral("schema"), kSettingsSchema}, {QStringLiteral("written"), shownPath}};
        // Compact JSON has no line end of its own; the one added makes the result exactly one line
        // for a script.
        console.printBytes(QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n');
    } else {
        console.print(console.text(CliText::kSaved).arg(shownPath) + QLatin1Char('\n'));
    }
    return ExitCode::kDone;
}

} // namespace velinor::cli
