#pragma once

#include <array>

namespace velinor::cli {

// velinor's help in one language, in whole lines no wider than 80 columns (characters, not bytes).
// The commands are in the order status, read, write, reset, show, set, convert.
struct HelpTexts {
    const char* usage;
    const char* summary;
    const char* cableCommands; // the heading of the commands on the module
    const char* fileCommands;  // the heading of the commands on settings files
    std::array<const char*, 7> commands;
    const char* fileForms;
    const char* cableOptionsHeading;
    const char* cableOptions;
    const char* commonOptionsHeading;
    const char* commonOptions;
    const char* exitStatus;
    const char* commandUsage; // %1: the command
    const char* optionsHeading;
    const char* seeWholeHelp;
};

const HelpTexts& polishHelp();
const HelpTexts& englishHelp();
const HelpTexts& germanHelp();
const HelpTexts& czechHelp();
const HelpTexts& slovakHelp();
const HelpTexts& russianHelp();

} // namespace velinor::cli
