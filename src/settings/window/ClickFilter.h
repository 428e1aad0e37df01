#pragma once

#include <QObject>

class QWidget;

namespace velinor {

// Tells when a widget that has no click of its own is clicked with the left button: on its
// frame, or on a child that leaves the click to it, as disabled and plain ones do.
class ClickFilter : public QObject {
    Q_OBJECT

public:
    explicit ClickFilter(QWidget* watched);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velinor
