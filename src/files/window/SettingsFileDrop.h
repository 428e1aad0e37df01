#pragma once

#include <QObject>

namespace velinor {

class TForm_Main;

// A settings file dropped on the main window opens as File > Open would open it. One local file
// at a time, and only while the File menu can be used: never during a device command.
class SettingsFileDrop : public QObject {
public:
    explicit SettingsFileDrop(TForm_Main* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm_Main* window_;
};

} // namespace velinor
