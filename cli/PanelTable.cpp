/*
 * Builds one panel's table as plain text: a title with the panel's key and models, a line of
 * headings, then a line per button in the order panelRows() gives. The column widths come from the
 * translated headings, so the numbers line up under them in each language. Nothing is printed
 * here; the caller gets the string.
 */
#include "PanelTable.h"

#include "lang/OwnTexts.h"
#include "settings/PanelKeys.h"
#include "settings/PanelRows.h"

namespace velinor::cli {

QString panelTable(const Console& console, const BasicDataBlock& block, int panel, bool active)
{
    const QString button = ownText(OwnText::kButton, console.language());
    const QString apartment = ownText(OwnText::kApartment, console.language());
    QString table = panelKey(panel) + QStringLiteral(" (") + panelModels(panel) + QLatin1Char(')');
    if (active)
        table += QStringLiteral(", ") + console.text(CliText::kActive);
    table += QStringLiteral("\n  ") + button + QStringLiteral("  ") + apartment + QLatin1Char('\n');
    for (const PanelRow& row : panelRows(block, panel)) {
        const QString called = callNumberText(row.callNumber, console.language());
        // Padding goes on the left and never cuts: under a six-letter heading button 3 gets five
        // spaces, while a text longer than its heading widens that line.
        table += QStringLiteral("  ") + QString::number(row.button).rightJustified(button.size()) + QStringLiteral("  ")
                 + called.rightJustified(apartment.size()) + QLatin1Char('\n');
    }
    return table;
}

} // namespace velinor::cli
