// The connection monitor: ten times a second, whether the cable is plugged in and free.
#include "main/window/FormMain.h"

#include "lang/CableCheckTexts.h"
#include "lang/TextSlots.h"
#include "link/window/StatusLamp.h"

#include <QLabel>

namespace velinor {

void TForm_Main::Timer_USBTimer()
{
    if (link.Tryb_bez_komunikacji())
        return;
    auto* lamp = control<StatusLamp>(QStringLiteral("StatusBar"));
    auto* connection = control<QLabel>(QStringLiteral("Label_statusbar1"));
    const d2xx::FT_STATUS status = link.Otworz_USB();
    // Asked before the close: the driver tells why its last open failed.
    setCableDiagnosis(diagnoseLastOpen(link, status));
    if (status == d2xx::FT_OK) {
        Kabel_Podlaczony = 1;
        lamp->setColor(StatusLamp::kCablePresent);
        link.Zamknij_USB();
    } else {
        Kabel_Podlaczony = 0;
        lamp->setColor(StatusLamp::kCableAbsent);
        // A module description no longer holds once the cable is gone.
        control<QLabel>(QStringLiteral("Label2_statusbar1"))->setText(Teksty.text(TextSlot::kNoStatus));
    }
    connection->setText(connectionStatusText(Teksty, cableDiagnosis));
}

} // namespace velinor
