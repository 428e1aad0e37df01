/*
 * Gives text 133 alone for each state but kHeld, which adds the program's own line below it.
 */
#include "protocol/NoCableText.h"

#include "lang/OwnTexts.h"
#include "lang/TextTable.h"

namespace velinor {

QString noCableText(const TextTable& Teksty, CableState cable)
{
    if (cable != CableState::kHeld)
        return Teksty.text(133);
    return Teksty.text(133) + QStringLiteral("\r\n") + ownText(OwnText::kCableHeld, Teksty.Nr_Jezyka);
}

} // namespace velinor
