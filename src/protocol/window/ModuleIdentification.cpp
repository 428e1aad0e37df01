// Telling the user what the identification of the module on the cable came to.
#include "protocol/window/DeviceCommandsView.h"

#include "lang/CableCheckTexts.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "link/CableConnection.h"
#include "link/window/ConnectionMonitorView.h"
#include "main/window/MainFrame.h"
#include "protocol/ConnectedModule.h"
#include "settings/ModuleKinds.h"

namespace velinor {

bool DeviceCommandsView::D1_Sprawdz_podpiete_urzadzenie(const WorkflowOutcome& outcome)
{
    const TextTable& Teksty = frame_.texts();
    if (outcome.end == WorkflowEnd::kNoCable) {
        frame_.MessageBox(noCableText(Teksty, connection_.cableDiagnosis), QString(), kButtonsOk | kIconWarning);
        return false;
    }
    if (outcome.end == WorkflowEnd::kStopped && outcome.moduleCode == 0) {
        reportStopped(outcome);
        return false;
    }
    const Identification& identification = outcome.found.identification;
    monitor_.showRtsOutcome(identification.rtsFlip);
    module_.Typ_Podpietego_Modulu = identification.result;
    if (outcome.found.search == ModuleSearch::kCableNotOpened) {
        frame_.MessageBox(Teksty.text(TextSlot::kCannotOpenTransmission), QString(), kButtonsOk | kIconWarning);
        return false;
    }
    module_.Numer_Wersji = identification.Numer_Wersji;
    D1_Opisz_wersje(); // an unsupported answer is told there
    if (module_.Typ_Podpietego_Modulu == kModuleWithoutPanel) {
        reportNoSupportedModule(); // the editor has no panel to show it or to fill it from
        return false;
    }
    return module_.Typ_Podpietego_Modulu != 0;
}

} // namespace velinor
