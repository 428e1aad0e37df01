/*
 * Puts the help together from ready-made pieces in one language. helpIn picks the HelpTexts of the
 * language; helpText joins all of its pieces, and commandHelpText takes only those that concern
 * one command. kCommands ties a command's name to its place in HelpTexts::commands and tells
 * whether it works on the cable, which decides its section and whether the cable options are
 * listed. A new command therefore needs a row here and an entry at the same place in each
 * language.
 */
#include "HelpText.h"

#include "HelpTexts.h"

#include "lang/TextTable.h"

#include <algorithm>
#include <array>

namespace velinor::cli {

namespace {

// One row per command: the word typed on the command line, and whether the command takes the cable
// options.
struct CommandKind {
    const char* name;
    bool onCable;
};

// In the order of HelpTexts::commands.
constexpr std::array<CommandKind, 7> kCommands = {{
    {"status", true},
    {"read", true},
    {"write", true},
    {"reset", true},
    {"show", false},
    {"set", false},
    {"convert", false},
}};

// The default covers kEnglish and also any number that is none of the other languages, so a caller
// gets a help text whatever it passes.
const HelpTexts& helpIn(int language)
{
    switch (language) {
    case kPolish:
        return polishHelp();
    case kGerman:
        return germanHelp();
    case kCzech:
        return czechHelp();
    case kSlovak:
        return slovakHelp();
    case kRussian:
        return russianHelp();
    default:
        return englishHelp();
    }
}

// Joins the descriptions of one group in table order. helpText calls it twice, with true and
// false, so a command lands in exactly one of the two sections.
QString commandsOnCable(const HelpTexts& help, bool onCable)
{
    QString text;
    for (std::size_t command = 0; command < kCommands.size(); ++command) {
        // The same index serves both lists: "show" is at 4 in kCommands, so its text is
        // help.commands[4].
        if (kCommands[command].onCable == onCable)
            text += QString::fromUtf8(help.commands[command]);
    }
    return text;
}

} // namespace

QString helpText(int language)
{
    const HelpTexts& help = helpIn(language);
    const auto text = [](const char* part) { return QString::fromUtf8(part); };
    // The pieces end with their own line end, so this second one makes the blank line between
    // sections. Headings are joined to what they head without it.
    const QString gap = QStringLiteral("\n");
    return text(help.usage) + gap + text(help.summary) + gap + text(help.cableCommands) + commandsOnCable(help, true)
           + gap + text(help.fileCommands) + commandsOnCable(help, false) + gap + text(help.fileForms) + gap
           + text(help.cableOptionsHeading) + text(help.cableOptions) + gap + text(help.commonOptionsHeading)
           + text(help.commonOptions) + gap + text(help.exitStatus);
}

QString commandHelpText(const QString& command, int language)
{
    const HelpTexts& help = helpIn(language);
    const auto known = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const CommandKind& kind) { return command == QLatin1String(kind.name); });
    // A word that is no command gets the whole help instead of an error.
    if (known == kCommands.end())
        return helpText(language);
    // arg fills the %1 of commandUsage alone, before the other pieces are added, so a percent sign
    // in those would be printed as it stands. The iterator's distance from the start is the index
    // of the description: "reset" gives 3.
    QString text = QString::fromUtf8(help.commandUsage).arg(command) + QLatin1Char('\n')
                   + QString::fromUtf8(help.commands[std::size_t(known - kCommands.begin())]) + QLatin1Char('\n')
                   + QString::fromUtf8(help.optionsHeading);
    if (known->onCable)
        text += QString::fromUtf8(help.cableOptions);
    return text + QString::fromUtf8(help.commonOptions) + QLatin1Char('\n') + QString::fromUtf8(help.seeWholeHelp);
}

QString versionText()
{
    // The literals are joined when compiling, so VELINOR_VERSION has to be defined as a quoted
    // string, not as a bare number.
    return QStringLiteral("velinor " VELINOR_VERSION "\n");
}

} // namespace velinor::cli
