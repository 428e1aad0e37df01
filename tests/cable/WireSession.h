#pragma once

#include "FakeSysfs.h"
#include "MainWindowFixture.h"
#include "WireProgram.h"
#include "link/window/StatusLamp.h"

#include <QLabel>

#include <memory>

// The whole program on the Linux cable driver, the simulated module playing on the far end of
// the pseudo-terminal that stands in for the cable: real driver, real protocol, real window.
class WireSession {
public:
    // `module` and `behaviour` as kesto-sim-wire reads them from its environment.
    WireSession(const QString& module, const QString& behaviour)
    {
        wireStarted_ = wire_.start(module, behaviour);
        sysfs_.addPort(QStringLiteral("ttyUSB0"), QStringLiteral("0403"), QStringLiteral("TARVELKESTO"),
                       wire_.linkPath());
        sysfs_.pointDriverHere();
        window_ = std::make_unique<MainWindowFixture>(QByteArray(), QStringLiteral(KESTO_TTY_LIBRARY));
        form().Timer_USBTimer();
    }

    bool wireStarted() const { return wireStarted_; }
    WireProgram& wire() { return wire_; }
    velinor::TForm_Main& form() { return window_->form(); }

    QString text(int slot) { return form().texts().text(slot); }
    QString statusLine() { return form().findChild<QLabel*>(QStringLiteral("Label2_statusbar1"))->text(); }
    QColor lamp() { return form().findChild<velinor::StatusLamp*>(QStringLiteral("StatusBar"))->color(); }

    // The call numbers of the 10-button panel.
    QList<int> deka()
    {
        QList<int> values;
        for (int button = 1; button <= 10; ++button)
            values.append(form().callNumbers.callNumber(10, button));
        return values;
    }

private:
    WireProgram wire_;
    bool wireStarted_ = false;
    FakeSysfs sysfs_;
    std::unique_ptr<MainWindowFixture> window_;
};
