#pragma once

#include <QColor>
#include <QString>

class QGroupBox;

namespace velinor {

// The system colours the module panels are painted in, as Windows gives them: the menu
// colour for the active panel, the inactive title bar's gradient colour for the others.
constexpr QColor clMenu{240, 240, 240};
constexpr QColor clGradientInactiveCaption{215, 228, 242};

// The active panel in clMenu, the others in clGradientInactiveCaption, painted by the rules of
// panelColourRules in the application's style sheet; the style keeps drawing border and title.
void setPanelActiveColour(QGroupBox* panel, bool active);
QColor panelColour(const QGroupBox* panel);
QString panelColourRules();

} // namespace velinor
