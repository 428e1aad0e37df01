#pragma once

#include "MainWindowFixture.h"
#include "SimulatedCable.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

// The main window on the simulated cable, its pauses on the simulator's clock, after one poll
// of the connection monitor.
class ConnectedWindow {
public:
    ConnectedWindow()
    {
        pauseOnSimulatorClock(form().connection.link);
        form().Timer_USBTimer();
        kesto_sim_clear_trace();
    }

    velinor::TForm_Main& form() { return fixture_.form(); }

    QString text(int slot) { return form().texts().text(slot); }
    QString statusLine() { return form().findChild<QLabel*>(QStringLiteral("Label2_statusbar1"))->text(); }

    // The call numbers of every panel, from the 10-button one to the 2-button one.
    QList<int> editor()
    {
        QList<int> values;
        for (int panel : {10, 9, 6, 2})
            for (int button = 1; button <= panel; ++button)
                values.append(form().callNumbers.callNumber(panel, button));
        return values;
    }

    // What a device command must leave behind on every path.
    bool endedCleanly()
    {
        return !form().Blokada_Wlaczona && form().usbTimer()->isActive() && !QApplication::overrideCursor()
               && !form().connection.link.isOpen() && kesto_sim_open_handles() == 0;
    }

private:
    MainWindowFixture fixture_;
};
