// velinor set FILE: creates or edits a settings file as the window's controls would, and saves it.
#include "Commands.h"
#include "SettingsOutcomes.h"

#include "files/SettingsFileEditing.h"
#include "settings/CallNumbers.h"
#include "settings/PanelKeys.h"

#include <QFileInfo>

namespace velinor::cli {

namespace {

const QString kPanel = QStringLiteral("--panel");
const QString kFrom = QStringLiteral("--from");
const QString kDown = QStringLiteral("--down");
const QString kButton = QStringLiteral("--button");
const QString kDescription = QStringLiteral("--description");
const QString kOutput = QStringLiteral("-o");
// Compared exactly, letter case included: "3=off" switches button 3 off, while "3=OFF" goes on to
// callNumberFrom and is refused as not a number.
const QString kOff = QStringLiteral("off");

// A call number, or the usage error that tells what is wrong with the text.
std::optional<int> callNumberFrom(const Console& console, const QString& text, QString& problem)
{
    // The text in problem is set only when nothing is returned, so a caller reads it only after an
    // empty result. Both bounds are inclusive and 0 is refused here, which leaves "off" as the way
    // to clear a button. Digits too large for an int fail in toInt and are therefore told as not a
    // number, not as out of range.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        problem = console.text(CliText::kNotANumber).arg(text);
    else if (number < 1 || number > kHighestCallNumber)
        problem = console.text(CliText::kNumberOutOfRange).arg(text);
    else
        return number;
    return std::nullopt;
}

// The edits the options ask for, or the usage error already told.
std::optional<SettingsEdits> editsFrom(const Console& console, const ParsedArguments& arguments, ExitCode& failure)
{
    // The options are taken in a fixed order, whatever their order on the command line, and the
    // first fault ends the pass, so one usage error is told at most. Every empty return has set
    // failure first, which set() relies on for its exit code.
    SettingsEdits edits;
    // Tells the error, stores its code and yields the empty result, so that each check can leave
    // with a single return statement.
    const auto usage = [&](const QString& what) {
        failure = console.usageError(what);
        return std::nullopt;
    };
    if (arguments.has(kPanel)) {
        edits.activePanel = panelFromKey(arguments.value(kPanel));
        if (!edits.activePanel)
            return usage(console.text(CliText::kUnknownPanel).arg(arguments.value(kPanel)));
    }
    QString problem;
    if (arguments.has(kFrom)) {
        edits.startNumber = callNumberFrom(console, arguments.value(kFrom), problem);
        if (!edits.startNumber)
            return usage(problem);
    }
    // Must follow the --from block: the direction only has a meaning for numbers counted from a
    // start, and startNumber is filled there.
    if (arguments.has(kDown)) {
        if (!edits.startNumber)
            return usage(console.text(CliText::kDownWithoutFrom));
        edits.direction = SortDirection::kDownwards;
    }
    for (const QString& setting : arguments.values(kButton)) {
        bool isNumber = false;
        // "3=17" gives button 3 and the value "17". A plain "3" would pass as button 3 too, hence
        // the separate look for the equals sign. The button has no upper limit here because the
        // panel it belongs to is not known yet; editSettingsContent finds that out and set()
        // reports it.
        const int button = setting.section(QLatin1Char('='), 0, 0).toInt(&isNumber);
        if (!isNumber || button < 1 || !setting.contains(QLatin1Char('=')))
            return usage(console.text(CliText::kNotAButtonSetting).arg(setting));
        // Without an end index, section() takes all that follows the first equals sign, so "3=4=5"
        // has the value "4=5" and is refused instead of being cut to 4.
        const QString value = setting.section(QLatin1Char('='), 1);
        const std::optional<int> number =
            value == kOff ? std::optional<int>(kCallNumberOff) : callNumberFrom(console, value, problem);
        if (!number)
            return usage(problem);
        // A button given twice adds two entries, in the order they were typed.
        edits.buttons.emplace_back(button, *number);
    }
    if (arguments.has(kDescription)) {
        edits.description = checkedDescriptionOption(console, arguments.value(kDescription), failure);
        if (!edits.description)
            return std::nullopt;
    }
    return edits;
}

ExitCode set(const Console& console, const ParsedArguments& arguments)
{
    // Only a start value: it is returned solely when editsFrom gives nothing, and by then it holds
    // the code of the error told.
    ExitCode failure = ExitCode::kDone;
    const std::optional<SettingsEdits> edits = editsFrom(console, arguments, failure);
    if (!edits)
        return failure;

    // A device or a pipe is refused before it is read: reading a pipe could wait for ever.
    const QString path = arguments.positionals[0];
    // Without -o the file is edited in place. With it, FILE is only the source and the result goes
    // to the other name.
    const QString output = arguments.has(kOutput) ? arguments.value(kOutput) : path;
    if (const std::optional<FileFailure> refused = refuseNonRegularFile(output))
        return failSaving(console, output, *refused);

    // An existing file is opened as the window opens it; a new one starts as the window starts.
    SettingsFileContent content = newSettingsContent();
    // A missing FILE is no error: the edits then apply to the new content above. One that exists
    // but cannot be loaded ends the command, so it is not replaced by fresh settings.
    if (QFileInfo::exists(path)) {
        const LoadedSettings loaded = loadSettings(path);
        if (loaded.problem != SettingsLoadProblem::kNone)
            return failLoading(console, path, loaded);
        content = reopenedSettingsContent(loaded.content);
    }

    // The edits are made on content in memory, and a button outside the panel is refused before
    // anything is saved, so a usage error leaves the file as it was.
    const EditedSettings edited = editSettingsContent(content, *edits);
    if (edited.buttonNotOnPanel)
        return console.usageError(console.text(CliText::kButtonNotOnPanel)
                                      .arg(panelKey(edited.activePanel))
                                      .arg(*edited.buttonNotOnPanel)
                                      .arg(edited.activePanel));

    // The format follows the name written to, not the one read, so -o can also change the form. A
    // name that formatForName does not know gets the settings file format.
    return saveAndReport(console, output, edited.content, formatForName(output).value_or(SettingsFormat::kSettingsFile));
}

} // namespace

Command setCommand()
{
    return {QStringLiteral("set"),
            {QStringLiteral("FILE")},
            {{kPanel, true}, {kFrom, true}, {kDown}, {kButton, true, true}, {kDescription, true, false, true}, {kOutput, true}},
            &set};
}

} // namespace velinor::cli
