#include "CableState.h"

#include <filesystem>

namespace velinor::sim {

bool CableState::gone() const
{
    if (kind == CableKind::Absent || pulled())
        return true;
    if (plugFile.empty())
        return false;
    std::error_code error;
    // A file that cannot be looked at counts as unplugged, like a cable the system cannot see.
    return !std::filesystem::exists(plugFile, error);
}

} // namespace velinor::sim
