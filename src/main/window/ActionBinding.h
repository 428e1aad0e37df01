#pragma once

class QAbstractButton;
class QAction;

namespace velinor {

// Makes a button stand for an action: it shows the action's caption and enabled state,
// follows their changes, and a click triggers the action. The pictures stay on the tool bar.
void bindButtonToAction(QAbstractButton* button, QAction* action);

} // namespace velinor
