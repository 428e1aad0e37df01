// Binding the cable driver at start-up, the RTS buttons, and the driver's error messages.
#include "main/window/FormMain.h"

#include "link/FtErrorText.h"
#include "lang/window/MessageBoxFlags.h"

#include <QPushButton>
#include <QTimer>

namespace velinor {

void TForm_Main::Wczytaj_Sterownik()
{
    const DriverLoad outcome = link.Wczytaj_Sterownik(driverLibrary);
    switch (outcome.status) {
    case DriverLoadStatus::kLoaded:
        return;
    case DriverLoadStatus::kLoadFailed:
        MessageBox(QStringLiteral("Uwaga! Tryb bez komunikacji"), QString(), kButtonsOk);
        break;
    case DriverLoadStatus::kEntryPointMissing:
        MessageBox(QStringLiteral("The driver library \"%1\" has no entry point %2.").arg(driverLibrary, outcome.detail),
                   QString(), kButtonsOk);
        break;
    case DriverLoadStatus::kNotFound:
        break;
    }
    Timer_USB->stop();
    MessageBox(Teksty.text(151), QString(), kButtonsOk);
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
