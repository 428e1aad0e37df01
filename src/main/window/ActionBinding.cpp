/*
 * Ties a button and an action together in both directions through two signal connections.
 */
#include "main/window/ActionBinding.h"

#include <QAbstractButton>
#include <QAction>

namespace velinor {

void bindButtonToAction(QAbstractButton* button, QAction* action)
{
    const auto follow = [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    };
    // Run once by hand, because changed() comes only with a later change.
    follow();
    // With the button as context object the connection ends when the button is destroyed, so the
    // lambda cannot reach a dead one.
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

} // namespace velinor
