// Binding the cable driver at start-up, the RTS buttons, and the driver's error messages.
#include "link/window/ConnectionMonitorView.h"

#include "lang/window/MessageBoxFlags.h"
#include "link/CableConnection.h"
#include "link/FtErrorText.h"
#include "main/window/MainFrame.h"

#include <QPushButton>
#include <QTimer>

namespace velinor {

// Without a driver the program works with files only; the boxes that say so come when the main
// window is on screen (tellDriverMissing).
void ConnectionMonitorView::Wczytaj_Sterownik()
{
    // An empty result from diagnoseDriverLoad() is the way on: timer and diagnosis are then left
    // as they are.
    const DriverLoad outcome = connection_.link.Wczytaj_Sterownik(driverLibrary_);
    const std::optional<CableDiagnosis> missing = diagnoseDriverLoad(driverLibrary_, outcome);
    if (!missing)
        return;
    // Without a driver Timer_USBTimer() would return at once on each tick; checkCableAgain()
    // starts the timer again when a later load succeeds.
    frame_.control<QTimer>(QStringLiteral("Timer_USB"))->stop();
    // Set directly, since setCableDiagnosis() returns early on an equal diagnosis; this way the
    // display is refreshed even when the same failure comes twice.
    connection_.cableDiagnosis = *missing;
    showCableDiagnosis();
}

void ConnectionMonitorView::Pokaz_Blad_FT(const QString& operation, d2xx::FT_STATUS status)
{
    if (status != d2xx::FT_OK)
        frame_.MessageBox(ftErrorText(operation, status), QString(), kButtonsOk | kIconError);
}

void ConnectionMonitorView::Ustaw_RTS()
{
    // Kabel_Podlaczony holds what the last poll saw, 1 after an open that succeeded, not the state
    // at the moment of the click.
    showRtsOutcome(connection_.link.Ustaw_RTS(connection_.Kabel_Podlaczony == 1));
}

void ConnectionMonitorView::Kasuj_RTS()
{
    showRtsOutcome(connection_.link.Kasuj_RTS(connection_.Kabel_Podlaczony == 1));
}

void ConnectionMonitorView::Button_wlaczRTSClick()
{
    Ustaw_RTS();
}

void ConnectionMonitorView::Button_wylaczRTSClick()
{
    Kasuj_RTS();
}

void ConnectionMonitorView::showRtsOutcome(const RtsOutcome& outcome)
{
    // When the line was not driven, the buttons keep their captions and only the failures are
    // told.
    if (outcome.lineDriven) {
        auto* setButton = frame_.control<QPushButton>(QStringLiteral("Button_wlaczRTS"));
        auto* clearButton = frame_.control<QPushButton>(QStringLiteral("Button_wylaczRTS"));
        // The state is read back from the link, so setting and clearing share this code, and just
        // the button that would change the line stays enabled.
        const bool set = connection_.link.rtsState() == RtsState::kSet;
        setButton->setText(set ? QStringLiteral("RTS ustawiony") : QStringLiteral("Ustaw RTS"));
        setButton->setEnabled(!set);
        clearButton->setText(set ? QStringLiteral("Kasuj RTS") : QStringLiteral("RTS skasowany"));
        clearButton->setEnabled(set);
    }
    // The boxes come after the buttons are updated, one for each failure in the order given.
    for (const FtCallFailure& failure : outcome.failures)
        Pokaz_Blad_FT(failure.operation, failure.status);
}

} // namespace velinor
