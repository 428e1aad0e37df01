#pragma once

#include "lang/TextTable.h"

#include <QMainWindow>

namespace velinor {

// What the views of the main window ask of it: the window, whose named controls they work with
// and over which their boxes and dialogs stand; the texts of the language now on; its message
// box; and the lock that a device command holds while it has the cable.
class MainFrame {
public:
    virtual QMainWindow* frameWindow() = 0;
    virtual const TextTable& texts() const = 0;
    // Flags and result as Windows message boxes have them.
    virtual int MessageBox(const QString& messText, const QString& messCaption, int messFlags) = 0;
    // File and device controls off, the connection monitor stopped, optionally the hourglass.
    virtual void D1_Blokada(bool Wlaczona, bool Klepsydra) = 0;
    virtual bool locked() const = 0;
    // A device command has ended and the window is unlocked: a close asked for meanwhile comes now.
    virtual void commandEnded() = 0;

    template <typename T>
    T* control(const QString& name)
    {
        T* found = frameWindow()->findChild<T*>(name);
        Q_ASSERT_X(found, "MainFrame::control", qPrintable(name));
        return found;
    }

protected:
    ~MainFrame() = default;
};

} // namespace velinor
