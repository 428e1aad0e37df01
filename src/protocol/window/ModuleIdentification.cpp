// Telling the user what the identification of the module on the cable came to.
#include "main/window/FormMain.h"

#include "lang/window/MessageBoxFlags.h"
#include "lang/TextSlots.h"
#include "protocol/ModuleWorkflow.h"
#include "lang/CableCheckTexts.h"

namespace velinor {

bool TForm_Main::D1_Sprawdz_podpiete_urzadzenie(const WorkflowOutcome& outcome)
{
    if (outcome.end == WorkflowEnd::kNoCable) {
        MessageBox(noCableText(Teksty, cableDiagnosis), QString(), kButtonsOk | kIconWarning);
        return false;
    }
    if (outcome.end == WorkflowEnd::kStopped && outcome.moduleCode == 0) {
        reportStopped(outcome);
        return false;
    }
    const Identification& identification = outcome.found.identification;
    showRtsOutcome(identification.rtsFlip);
    Typ_Podpietego_Modulu = identification.result;
    if (outcome.found.search == ModuleSearch::kCableNotOpened) {
        MessageBox(Teksty.text(TextSlot::kCannotOpenTransmission), QString(), kButtonsOk | kIconWarning);
        return false;
    }
    Numer_Wersji = identification.Numer_Wersji;
    D1_Opisz_wersje(); // an unsupported answer is told there
    if (Typ_Podpietego_Modulu == kModuleWithoutPanel) {
        reportNoSupportedModule(); // the editor has no panel to show it or to fill it from
        return false;
    }
    return Typ_Podpietego_Modulu != 0;
}

} // namespace velinor
