#pragma once

#include <QWidget>

class QToolButton;

namespace velinor {

// An up and a down arrow stacked on top of each other.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    SpinButton(const QString& name, QWidget* parent);

signals:
    void upClicked();
    void downClicked();
};

} // namespace velinor
