/*
 * Looks module codes up in the shared kind table, where the code and the panel can differ: code 8
 * uses panel 10, so moduleUsesPanel(8, 8) is false.
 */
#include "settings/ModuleKinds.h"

namespace velinor {

std::optional<ModuleKind> findModuleKind(int code)
{
    for (const ModuleKind& kind : kModuleKinds) {
        if (kind.code == code)
            return kind;
    }
    return std::nullopt;
}

bool isAcceptedModuleCode(int code)
{
    return code == kModuleWithoutPanel || findModuleKind(code).has_value();
}

bool moduleUsesPanel(int code, int panel)
{
    const std::optional<ModuleKind> kind = findModuleKind(code);
    return kind && kind->panel == panel;
}

} // namespace velinor
