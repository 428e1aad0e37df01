#pragma once

#include <QIcon>

class QTabWidget;
class QWidget;

namespace velinor {

// Builds the page control with its one page, the module editor: the module-choice group
// and the four module panels with their call-number boxes and labels, named by the
// scheme the program finds them by ("ComboBox" + module + button, "Label" + ...).
QTabWidget* createModuleEditorPage(QWidget* parent, const QIcon& pageIcon);

} // namespace velinor
