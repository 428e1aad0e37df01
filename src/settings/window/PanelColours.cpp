#include "settings/window/PanelColours.h"

#include <QGroupBox>

namespace velinor {

namespace {

constexpr char kColourProperty[] = "panelColour";

} // namespace

void setPanelColour(QGroupBox* panel, const QColor& colour)
{
    if (panelColour(panel) == colour)
        return; // a new style sheet restyles every box of the panel
    panel->setProperty(kColourProperty, colour);
    // Only the panel itself: its boxes and labels keep their own colours.
    panel->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; }").arg(panel->objectName(), colour.name()));
}

QColor panelColour(const QGroupBox* panel)
{
    return panel->property(kColourProperty).value<QColor>();
}

} // namespace velinor
