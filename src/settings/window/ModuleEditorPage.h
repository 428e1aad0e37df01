#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QTabWidget;
class QWidget;

namespace velinor {

// Builds the page control with its one page, the module editor: the module-choice group
// and the four module panels with their call-number boxes and labels, named by the
// scheme the program finds them by ("ComboBox" + module + button, "Label" + ...).
QTabWidget* createModuleEditorPage(QWidget* parent, const QIcon& pageIcon);

// The names of a panel's frame and of the radio button that chooses it (panel 2, 6, 9 or 10).
struct PanelNames {
    QString groupBox;
    QString radioButton;
};
PanelNames panelNames(int panel);

// A panel's button boxes and labels: what the module choice enables and disables.
QList<QWidget*> panelControls(const QWidget* page, int panel);

} // namespace velinor
