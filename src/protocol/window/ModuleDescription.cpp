// Telling the user which module the program deals with, identified or taken from a file.
#include "main/window/FormMain.h"

#include "lang/window/MessageBoxFlags.h"
#include "lang/TextSlots.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/ModuleKinds.h"

#include <QLabel>
#include <QRadioButton>

namespace velinor {

void TForm_Main::D1_Opisz_wersje()
{
    describeModule(Teksty.text(TextSlot::kConnectedModule));
}

// The status line says where the module kind came from: the cable or a settings file.
void TForm_Main::describeModule(const QString& statusPrefix)
{
    if (Typ_Podpietego_Modulu == 0) {
        reportNoSupportedModule();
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
    control<QLabel>(QStringLiteral("Label2_statusbar1"))->setText(statusPrefix + QLatin1String(kind->name));
}

// The status line must not go on naming a module that is no longer there.
void TForm_Main::reportNoSupportedModule()
{
    MessageBox(Teksty.text(TextSlot::kNoSupportedModule) + QStringLiteral("\r\n\r\n")
                   + Teksty.text(TextSlot::kCheckModule),
               QString(), kButtonsOk | kIconWarning);
    control<QLabel>(QStringLiteral("Label2_statusbar1"))->setText(Teksty.text(TextSlot::kNoSupportedModule));
}

} // namespace velinor
