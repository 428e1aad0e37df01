#pragma once

#include <QObject>

namespace velinor {

class MainFrame;

// The Info menu's windows: the manual, the USB cable's instructions, the door panel's keypad
// reference, the about window and the version check.
class InformationWindowsView : public QObject {
public:
    explicit InformationWindowsView(MainFrame& frame);

    void ManualActionExecute();
    void OUSB1Click();
    void Dodatkowe1Click();
    void About1Click();
    void Sprwersj2Click();
    // Lays the version-check window out for its group box number Nr_Panelu.
    void Ustaw_Formatke_Panelow_Edycji(int Nr_Panelu);

private:
    // One of the windows, made at their first use.
    template <typename T>
    T* informationWindow(const QString& name);

    MainFrame& frame_;
};

} // namespace velinor
