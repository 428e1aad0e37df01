// Telling the user which module the program deals with, identified or taken from a file.
#include "main/FormMain.h"

#include "lang/MessageBoxFlags.h"
#include "settings/ModuleEditorPage.h"
#include "settings/ModuleKinds.h"

#include <QLabel>
#include <QRadioButton>

namespace velinor {

void TForm_Main::D1_Opisz_wersje()
{
    auto* status = control<QLabel>(QStringLiteral("Label2_statusbar1"));
    if (Typ_Podpietego_Modulu == 0) {
        warnNoSupportedModule();
        status->setText(Teksty.text(131));
        return;
    }
    // Other codes, the module without a panel among them, have nothing to show.
    const std::optional<ModuleKind> kind = findModuleKind(Typ_Podpietego_Modulu);
    if (!kind)
        return;
    Wybrany_Modul = kind->panel;
    auto* radio = control<QRadioButton>(panelNames(kind->panel).radioButton);
    if (!radio->isChecked()) {
        radio->setChecked(true);
        RadioGroup1Click();
    }
    status->setText(Teksty.text(169) + QLatin1String(kind->name));
}

void TForm_Main::warnNoSupportedModule()
{
    MessageBox(Teksty.text(131) + QStringLiteral("\r\n\r\n") + Teksty.text(142), QString(), kButtonsOk | kIconWarning);
}

} // namespace velinor
