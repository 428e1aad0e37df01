#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace velinor {

// A settings file dropped on the main window, on any of its controls, opens as File > Open would
// open it. One local file at a time, and only while the File menu can be used: never during a
// device command.
class SettingsFileDrop : public QObject {
public:
    SettingsFileDrop(QWidget* window, std::function<void(const QString& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const QString& path)> open_;
};

} // namespace velinor
