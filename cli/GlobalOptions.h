#pragma once

#include "Arguments.h"

#include <optional>

namespace velinor::cli {

// The options every command takes. The device commands' --driver joins them here.
std::vector<OptionRule> globalOptionRules();

// pl, en or de; none for anything else.
std::optional<int> languageFromCode(const QString& code);

// From a locale name such as pl_PL.UTF-8; English unless it is Polish or German.
int languageFromLocale(const QString& locale);

} // namespace velinor::cli
