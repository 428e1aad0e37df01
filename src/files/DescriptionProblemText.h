#pragma once

#include "files/DescriptionCheck.h"

#include <QString>

namespace velinor {

// Why a description cannot be stored, in one sentence of the language: the character at fault
// with its place, or how long the description is.
QString descriptionProblemText(const DescriptionProblem& problem, int language);

} // namespace velinor
