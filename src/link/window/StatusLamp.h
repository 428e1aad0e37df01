#pragma once

#include <QColor>
#include <QWidget>

namespace velinor {

// The small lamp in the status line: red without a cable, green with one. It keeps its
// colour across repaints; a click on it asks for the cable check.
class StatusLamp : public QWidget {
    Q_OBJECT

public:
    static constexpr QColor kIdle{212, 208, 200};
    static constexpr QColor kCablePresent{10, 240, 10};
    static constexpr QColor kCableAbsent{240, 10, 10};

    explicit StatusLamp(QWidget* parent);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_ = kIdle;
};

} // namespace velinor
