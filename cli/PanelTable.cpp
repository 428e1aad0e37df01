#include "PanelTable.h"

#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

namespace velinor::cli {

namespace {

// The models a panel serves: "Deka, Deka-S".
QString modelsOf(int panel)
{
    QStringList names;
    for (const ModuleKind& kind : kModuleKinds) {
        if (kind.panel == panel)
            names.append(QLatin1String(kind.name));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QString callNumberText(const Console& console, int callNumber)
{
    return callNumber == kCallNumberOff ? console.text(CliText::kOff) : QString::number(callNumber);
}

QString panelTable(const Console& console, const BasicDataBlock& block, int panel, bool active)
{
    const QString button = console.text(CliText::kButton);
    const QString apartment = console.text(CliText::kApartment);
    QString table = panelKey(panel) + QStringLiteral(" (") + modelsOf(panel) + QLatin1Char(')');
    if (active)
        table += QStringLiteral(", ") + console.text(CliText::kActive);
    table += QStringLiteral("\n  ") + button + QStringLiteral("  ") + apartment + QLatin1Char('\n');
    for (int number = panel; number >= 1; --number) {
        const int callNumber = block[fileViewTableStart(panel) + number];
        const QString called = callNumberText(console, callNumber);
        table += QStringLiteral("  ") + QString::number(number).rightJustified(button.size()) + QStringLiteral("  ")
                 + called.rightJustified(apartment.size()) + QLatin1Char('\n');
    }
    return table;
}

} // namespace velinor::cli
