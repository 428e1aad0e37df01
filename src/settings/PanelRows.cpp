/*
 * Turns a block's file view and the module table into rows and texts for display.
 */
#include "settings/PanelRows.h"

#include "lang/OwnTexts.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"

#include <QStringList>

namespace velinor {

std::vector<PanelRow> panelRows(const BasicDataBlock& block, int panel)
{
    std::vector<PanelRow> rows;
    // Counts down to put the top button first: for panel 6 the rows read bytes 16 to 11. The block
    // needs a refreshed file view, as the device view lies elsewhere for most panels.
    for (int button = panel; button >= 1; --button)
        rows.push_back({button, block[fileViewTableStart(panel) + button]});
    return rows;
}

QString panelModels(int panel)
{
    QStringList names;
    for (const ModuleKind& kind : kModuleKinds) {
        if (kind.panel == panel)
            names.append(QLatin1String(kind.name));
    }
    return names.join(QStringLiteral(", "));
}

QString callNumberText(int callNumber, int Nr_Jezyka)
{
    return callNumber == kCallNumberOff ? ownText(OwnText::kOff, Nr_Jezyka) : QString::number(callNumber);
}

} // namespace velinor
