// Binding the cable driver at start-up, the RTS buttons, and the driver's error messages.
#include "main/window/FormMain.h"

#include "link/FtErrorText.h"
#include "lang/window/MessageBoxFlags.h"

#include <QPushButton>
#include <QTimer>

namespace velinor {

// Without a driver the program works with files only; the boxes that say so come when the main
// window is on screen (tellDriverMissing).
void TForm_Main::Wczytaj_Sterownik()
{
    const DriverLoad outcome = link.Wczytaj_Sterownik(driverLibrary);
    const std::optional<CableDiagnosis> missing = diagnoseDriverLoad(driverLibrary, outcome);
    if (!missing)
        return;
    Timer_USB->stop();
    cableDiagnosis = *missing;
    showCableDiagnosis();
}

void TForm_Main::Pokaz_Blad_FT(const QString& operation, d2xx::FT_STATUS status)
{
    if (status != d2xx::FT_OK)
        MessageBox(ftErrorText(operation, status), QString(), kButtonsOk | kIconError);
}

void TForm_Main::Ustaw_RTS()
{
    showRtsOutcome(link.Ustaw_RTS(Kabel_Podlaczony == 1));
}

void TForm_Main::Kasuj_RTS()
{
    showRtsOutcome(link.Kasuj_RTS(Kabel_Podlaczony == 1));
}

void TForm_Main::Button_wlaczRTSClick()
{
    Ustaw_RTS();
}

void TForm_Main::Button_wylaczRTSClick()
{
    Kasuj_RTS();
}

void TForm_Main::showRtsOutcome(const RtsOutcome& outcome)
{
    if (outcome.lineDriven) {
        auto* setButton = control<QPushButton>(QStringLiteral("Button_wlaczRTS"));
        auto* clearButton = control<QPushButton>(QStringLiteral("Button_wylaczRTS"));
        const bool set = link.rtsState() == RtsState::kSet;
        setButton->setText(set ? QStringLiteral("RTS ustawiony") : QStringLiteral("Ustaw RTS"));
        setButton->setEnabled(!set);
        clearButton->setText(set ? QStringLiteral("Kasuj RTS") : QStringLiteral("RTS skasowany"));
        clearButton->setEnabled(set);
    }
    for (const FtCallFailure& failure : outcome.failures)
        Pokaz_Blad_FT(failure.operation, failure.status);
}

} // namespace velinor
