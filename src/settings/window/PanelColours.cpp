#include "settings/window/PanelColours.h"

#include <QGroupBox>
#include <QStyle>

namespace velinor {

namespace {

constexpr char kActiveProperty[] = "activePanel";

} // namespace

void setPanelActiveColour(QGroupBox* panel, bool active)
{
    const QVariant wanted(active);
    if (panel->property(kActiveProperty) == wanted)
        return;
    panel->setProperty(kActiveProperty, wanted);
    // Only the panel is restyled: a style sheet of its own would restyle each of its boxes,
    // with their 256 items each.
    panel->style()->unpolish(panel);
    panel->style()->polish(panel);
    panel->update();
}

QColor panelColour(const QGroupBox* panel)
{
    return panel->property(kActiveProperty).toBool() ? clMenu : clGradientInactiveCaption;
}

QString panelColourRules()
{
    return QStringLiteral("QGroupBox[modulePanel=\"true\"] { background-color: %1; }\n"
                          "QGroupBox[modulePanel=\"true\"][activePanel=\"true\"] { background-color: %2; }\n")
        .arg(clGradientInactiveCaption.name(), clMenu.name());
}

} // namespace velinor
