// The cable check: the diagnosis in the status line and its tool tips, the cable-check window,
// and the boxes of a start without a driver.
#include "main/window/FormMain.h"

#include "lang/CableCheckTexts.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "link/window/CableCheckWindow.h"
#include "link/window/StatusLamp.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <utility>

namespace velinor {

void TForm_Main::createCableCheck(QMenu* Info1)
{
    auto* cableCheck = new QAction(Info1);
    cableCheck->setObjectName(QStringLiteral("CableCheckAction"));
    // Beside the USB cable's instructions.
    Info1->insertAction(control<QAction>(QStringLiteral("Dodatkowe1")), cableCheck);
    connect(cableCheck, &QAction::triggered, this, &TForm_Main::CableCheckActionExecute);
    auto* lamp = control<StatusLamp>(QStringLiteral("StatusBar"));
    connect(lamp, &StatusLamp::clicked, this, &TForm_Main::CableCheckActionExecute);
}

void TForm_Main::CableCheckActionExecute()
{
    if (!cableCheckWindow) {
        cableCheckWindow = new CableCheckWindow(this);
        connect(cableCheckWindow, &CableCheckWindow::checkAgainClicked, this, &TForm_Main::checkCableAgain);
    }
    cableCheckWindow->showDiagnosis(cableDiagnosis, Teksty.Nr_Jezyka);
    if (cableCheckWindow->isVisible()) {
        cableCheckWindow->raise();
        cableCheckWindow->activateWindow();
        return;
    }
    cableCheckWindow->move(frameGeometry().center() - cableCheckWindow->rect().center());
    cableCheckWindow->show();
}

// One poll now, unless a device command has the cable: then what the last poll saw stands.
void TForm_Main::checkCableAgain()
{
    if (!link.Tryb_bez_komunikacji() && !Blokada_Wlaczona)
        Timer_USBTimer();
    showCableDiagnosis();
}

void TForm_Main::setCableDiagnosis(const CableDiagnosis& diagnosis)
{
    if (diagnosis == cableDiagnosis)
        return;
    cableDiagnosis = diagnosis;
    showCableDiagnosis();
}

// The tool tips and an open cable-check window follow the diagnosis and the language; the
// status text follows the polls, and without a driver, where no poll comes, the language too.
void TForm_Main::showCableDiagnosis()
{
    control<QAction>(QStringLiteral("CableCheckAction"))->setText(cableCheckText(CableCheckText::kMenuItem, Teksty.Nr_Jezyka));
    const QString whole = cableWholeText(cableDiagnosis, Teksty.Nr_Jezyka);
    auto* connection = control<QLabel>(QStringLiteral("Label_statusbar1"));
    connection->setToolTip(whole);
    control<StatusLamp>(QStringLiteral("StatusBar"))
        ->setToolTip(ownText(OwnText::kLampTip, Teksty.Nr_Jezyka) + QStringLiteral("\n\n") + whole);
    if (link.Tryb_bez_komunikacji())
        connection->setText(connectionStatusText(Teksty, cableDiagnosis));
    if (cableCheckWindow)
        cableCheckWindow->showDiagnosis(cableDiagnosis, Teksty.Nr_Jezyka);
}

// Told once the main window is on screen, so that the boxes stand over it and not alone
// before it.
void TForm_Main::tellDriverMissing()
{
    if (!link.Tryb_bez_komunikacji() || std::exchange(driverMissingTold, true))
        return;
    if (link.driverLoad().status == DriverLoadStatus::kLoadFailed)
        MessageBox(QStringLiteral("Uwaga! Tryb bez komunikacji"), QString(), kButtonsOk);
    MessageBox(Teksty.text(TextSlot::kInstallDriver) + QStringLiteral("\r\n\r\n")
                   + cableDetail(cableDiagnosis, Teksty.Nr_Jezyka) + QStringLiteral("\r\n\r\n")
                   + cableFix(cableDiagnosis, Teksty.Nr_Jezyka),
               QString(), kButtonsOk | kIconWarning);
}

} // namespace velinor
