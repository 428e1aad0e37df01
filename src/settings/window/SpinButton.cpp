/*
 * Stacks two arrow buttons without a gap and forwards their clicks as upClicked and downClicked,
 * leaving the meaning of a step to the receiver.
 */
#include "settings/window/SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace velinor {

namespace {

QToolButton* arrowButton(const QString& name, Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // Holding an arrow down gives one click on release, not a run of steps.
    button->setAutoRepeat(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

SpinButton::SpinButton(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    // The arrows' names derive from the widget's: "SpinButton1" gives "SpinButton1Up" and
    // "SpinButton1Down".
    QToolButton* up = arrowButton(name + QStringLiteral("Up"), Qt::UpArrow, this);
    QToolButton* down = arrowButton(name + QStringLiteral("Down"), Qt::DownArrow, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down, &QToolButton::clicked, this, &SpinButton::downClicked);
}

} // namespace velinor
