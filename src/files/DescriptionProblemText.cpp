/*
 * Picks the sentence for the fault and language and fills in its details. arg() replaces the
 * lowest-numbered marker left, so the order of the calls must match the numbering in the texts.
 */
#include "files/DescriptionProblemText.h"

#include "lang/OwnTexts.h"

namespace velinor {

QString descriptionProblemText(const DescriptionProblem& problem, int language)
{
    switch (problem.fault) {
    case DescriptionFault::kControlCharacter:
        return ownText(OwnText::kDescriptionControl, language)
            .arg(codePointName(problem.character))
            .arg(problem.position);
    case DescriptionFault::kNotInCodePage:
        return ownText(OwnText::kDescriptionNotInCodePage, language)
            .arg(QString::fromUcs4(&problem.character, 1), codePointName(problem.character))
            .arg(problem.position);
    // Leaves the switch so that the function ends in a return on every path.
    case DescriptionFault::kTooLong:
        break;
    }
    return ownText(OwnText::kDescriptionTooLong, language).arg(problem.storedBytes);
}

} // namespace velinor
