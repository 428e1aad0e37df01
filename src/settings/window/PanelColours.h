#pragma once

#include <QColor>

class QGroupBox;

namespace velinor {

// The system colours the module panels are painted in, as Windows gives them: the menu
// colour for the active panel, the inactive title bar's gradient colour for the others.
constexpr QColor clMenu{240, 240, 240};
constexpr QColor clGradientInactiveCaption{215, 228, 242};

// The panel paints its background itself; the window's style keeps drawing its border and
// title.
void setPanelColour(QGroupBox* panel, const QColor& colour);
QColor panelColour(const QGroupBox* panel);

} // namespace velinor
