#pragma once

#include "Arguments.h"

#include <optional>

namespace velinor::cli {

// The options every command takes.
std::vector<OptionRule> globalOptionRules();

// The options of the commands on the cable: --driver and --trace, added to their own.
std::vector<OptionRule> withCableOptions(std::vector<OptionRule> rules);

// pl, en, de, ru, cs or sk; none for anything else.
std::optional<int> languageFromCode(const QString& code);

// From a locale name such as pl_PL.UTF-8; English unless it is one of the six languages.
int languageFromLocale(const QString& locale);

// The locale of messages as POSIX orders it: LC_ALL, else LC_MESSAGES, else LANG.
QString messagesLocale();

} // namespace velinor::cli
