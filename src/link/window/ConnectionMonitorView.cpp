// The connection monitor: ten times a second, whether the cable is plugged in and free.
#include "link/window/ConnectionMonitorView.h"

#include "lang/CableCheckTexts.h"
#include "lang/TextSlots.h"
#include "link/CableConnection.h"
#include "link/window/StatusLamp.h"
#include "main/window/MainFrame.h"

#include <QLabel>

namespace velinor {

ConnectionMonitorView::ConnectionMonitorView(MainFrame& frame, CableConnection& connection,
                                             const QString& driverLibrary)
    : QObject(frame.frameWindow()), frame_(frame), connection_(connection), driverLibrary_(driverLibrary)
{
}

void ConnectionMonitorView::Timer_USBTimer()
{
    const TextTable& Teksty = frame_.texts();
    if (connection_.link.Tryb_bez_komunikacji())
        return;
    auto* lamp = frame_.control<StatusLamp>(QStringLiteral("StatusBar"));
    auto* statusText = frame_.control<QLabel>(QStringLiteral("Label_statusbar1"));
    const d2xx::FT_STATUS status = connection_.link.Otworz_USB();
    // Asked before the close: the driver tells why its last open failed.
    setCableDiagnosis(diagnoseLastOpen(connection_.link, status));
    if (status == d2xx::FT_OK) {
        connection_.Kabel_Podlaczony = 1;
        lamp->setColor(StatusLamp::kCablePresent);
        connection_.link.Zamknij_USB();
    } else {
        connection_.Kabel_Podlaczony = 0;
        lamp->setColor(StatusLamp::kCableAbsent);
        // A module description no longer holds once the cable is gone.
        frame_.control<QLabel>(QStringLiteral("Label2_statusbar1"))->setText(Teksty.text(TextSlot::kNoStatus));
    }
    statusText->setText(connectionStatusText(Teksty, connection_.cableDiagnosis));
}

} // namespace velinor
