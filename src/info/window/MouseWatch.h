#pragma once

#include <QObject>

class QWidget;

namespace velinor {

// Tells when the mouse enters or leaves a widget that has no signals of its own for it, and
// when the widget is clicked with the left button; a click it reports goes no further, so a
// label on a watched box does not click the box as well. The pointer on a child of the widget
// is still on the widget: moving onto the child and back neither leaves nor enters it.
class MouseWatch : public QObject {
    Q_OBJECT

public:
    explicit MouseWatch(QWidget* watched);

signals:
    void entered();
    void left();
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velinor
