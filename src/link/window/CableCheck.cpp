// The cable check: the diagnosis in the status line and its tool tips, the cable-check window,
// and the boxes of a start without a driver.
#include "link/window/ConnectionMonitorView.h"

#include "lang/CableCheckTexts.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "link/CableConnection.h"
#include "link/window/CableCheckWindow.h"
#include "link/window/StatusLamp.h"
#include "main/window/MainFrame.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace velinor {

void ConnectionMonitorView::CableCheckActionExecute()
{
    if (!cableCheckWindow_) {
        cableCheckWindow_ = new CableCheckWindow(frame_.frameWindow());
        connect(cableCheckWindow_, &CableCheckWindow::checkAgainClicked, this, &ConnectionMonitorView::checkCableAgain);
    }
    cableCheckWindow_->showDiagnosis(connection_.cableDiagnosis, frame_.texts().Nr_Jezyka);
    if (cableCheckWindow_->isVisible()) {
        cableCheckWindow_->raise();
        cableCheckWindow_->activateWindow();
        return;
    }
    cableCheckWindow_->move(frame_.frameWindow()->frameGeometry().center() - cableCheckWindow_->rect().center());
    cableCheckWindow_->show();
}

// One poll now, unless a device command has the cable: then what the last poll saw stands.
// Without a driver the driver is looked for again first, so that one installed while the program
// runs is taken without a restart, and the monitor starts.
void ConnectionMonitorView::checkCableAgain()
{
    if (!frame_.locked()) {
        if (connection_.link.Tryb_bez_komunikacji()) {
            Wczytaj_Sterownik();
            if (!connection_.link.Tryb_bez_komunikacji())
                frame_.control<QTimer>(QStringLiteral("Timer_USB"))->start();
        }
        if (!connection_.link.Tryb_bez_komunikacji())
            Timer_USBTimer();
    }
    showCableDiagnosis();
}

void ConnectionMonitorView::setCableDiagnosis(const CableDiagnosis& diagnosis)
{
    if (diagnosis == connection_.cableDiagnosis)
        return;
    connection_.cableDiagnosis = diagnosis;
    showCableDiagnosis();
}

// The tool tips and an open cable-check window follow the diagnosis and the language; the
// status text follows the polls, and without a driver, where no poll comes, the language too.
void ConnectionMonitorView::showCableDiagnosis()
{
    const TextTable& Teksty = frame_.texts();
    frame_.control<QAction>(QStringLiteral("CableCheckAction"))
        ->setText(cableCheckText(CableCheckText::kMenuItem, Teksty.Nr_Jezyka));
    const QString whole = cableWholeText(connection_.cableDiagnosis, Teksty.Nr_Jezyka);
    auto* statusText = frame_.control<QLabel>(QStringLiteral("Label_statusbar1"));
    statusText->setToolTip(whole);
    frame_.control<StatusLamp>(QStringLiteral("StatusBar"))
        ->setToolTip(ownText(OwnText::kLampTip, Teksty.Nr_Jezyka) + QStringLiteral("\n\n") + whole);
    if (connection_.link.Tryb_bez_komunikacji())
        statusText->setText(connectionStatusText(Teksty, connection_.cableDiagnosis));
    if (cableCheckWindow_)
        cableCheckWindow_->showDiagnosis(connection_.cableDiagnosis, Teksty.Nr_Jezyka);
}

// Told once the main window is on screen, so that the boxes stand over it and not alone
// before it.
void ConnectionMonitorView::tellDriverMissing()
{
    const TextTable& Teksty = frame_.texts();
    if (!connection_.link.Tryb_bez_komunikacji() || std::exchange(driverMissingTold_, true))
        return;
    if (connection_.link.driverLoad().status == DriverLoadStatus::kLoadFailed)
        frame_.MessageBox(QStringLiteral("Uwaga! Tryb bez komunikacji"), QString(), kButtonsOk);
    frame_.MessageBox(Teksty.text(TextSlot::kInstallDriver) + QStringLiteral("\r\n\r\n")
                          + cableDetail(connection_.cableDiagnosis, Teksty.Nr_Jezyka) + QStringLiteral("\r\n\r\n")
                          + cableFix(connection_.cableDiagnosis, Teksty.Nr_Jezyka),
                      QString(), kButtonsOk | kIconWarning);
}

} // namespace velinor
