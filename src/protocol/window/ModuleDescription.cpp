// Telling the user which module the program deals with, identified or taken from a file.
#include "protocol/window/DeviceCommandsView.h"

#include "files/SettingsDocument.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "main/window/MainFrame.h"
#include "protocol/ConnectedModule.h"
#include "settings/ModuleKinds.h"
#include "settings/window/ModuleEditorView.h"

#include <QLabel>

namespace velinor {

void DeviceCommandsView::D1_Opisz_wersje()
{
    describeModule(frame_.texts().text(TextSlot::kConnectedModule));
}

void DeviceCommandsView::showModuleOfFile(int moduleCode)
{
    module_.Typ_Podpietego_Modulu = moduleCode;
    describeModule(ownText(OwnText::kSettingsFileFor, frame_.texts().Nr_Jezyka)); // not the module on the cable
}

// The status line says where the module kind came from: the cable or a settings file.
void DeviceCommandsView::describeModule(const QString& statusPrefix)
{
    if (module_.Typ_Podpietego_Modulu == 0) {
        reportNoSupportedModule();
        return;
    }
    // Other codes, the module without a panel among them, have nothing to show.
    const std::optional<ModuleKind> kind = findModuleKind(module_.Typ_Podpietego_Modulu);
    if (!kind)
        return;
    editor_.showPanel(kind->panel);
    frame_.control<QLabel>(QStringLiteral("Label2_statusbar1"))->setText(statusPrefix + QLatin1String(kind->name));
}

// The status line must not go on naming a module that is no longer there.
void DeviceCommandsView::reportNoSupportedModule()
{
    const TextTable& Teksty = frame_.texts();
    frame_.MessageBox(Teksty.text(TextSlot::kNoSupportedModule) + QStringLiteral("\r\n\r\n")
                          + Teksty.text(TextSlot::kCheckModule),
                      QString(), kButtonsOk | kIconWarning);
    frame_.control<QLabel>(QStringLiteral("Label2_statusbar1"))->setText(Teksty.text(TextSlot::kNoSupportedModule));
}

} // namespace velinor
