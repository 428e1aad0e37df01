// Reading, writing and factory-resetting the connected module.
#include "main/window/FormMain.h"

#include "lang/window/MessageBoxFlags.h"
#include "lang/CableCheckTexts.h"
#include "lang/OwnTexts.h"
#include "protocol/DeviceCommand.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/ModuleKinds.h"

#include <QApplication>
#include <QRadioButton>

#include <utility>

namespace velinor {

namespace {

const QString kBreak = QStringLiteral("\r\n");

OwnText heldText(HeldSettings held)
{
    switch (held) {
    case HeldSettings::kNew:
        return OwnText::kModuleHoldsNewSettings;
    case HeldSettings::kOld:
        return OwnText::kModuleHoldsOldSettings;
    case HeldSettings::kOther:
        break;
    }
    return OwnText::kModuleHoldsOtherSettings;
}

// What the read-back after an unacknowledged write found, as a line of its own; nothing when the
// module did not answer it.
QString heldLine(const std::optional<HeldSettings>& held, int language)
{
    return held ? kBreak + ownText(heldText(*held), language) : QString();
}

} // namespace

void TForm_Main::Button_Odczytaj_Dane_PodstawoweClick()
{
    D1_Vantor_Odczytaj_ustawienia();
}

void TForm_Main::Action_Vantor_zapisz_ustawieniaExecute()
{
    D1_Vantor_Zapisz_ustawienia();
}

void TForm_Main::Button_Resetuj_CentraleClick()
{
    Resetuj_Centrale();
}

void TForm_Main::D1_Odczytaj_Modul(DeviceCommand& command, int wersja)
{
    TransactionResult result = kNoValidReply;
    runCommandStep([&] { result = command.readBlock(Dane_Podstawowe); });
    switch (result) {
    case kDone:
        D1_Dane_Modulow_z_Tablicy_do_StringGridow(wersja);
        break;
    case kRefusedByModule:
        MessageBox(Teksty.text(143) + QStringLiteral("  ") + kBreak + Teksty.text(136), QString(), kButtonsOk | kIconError);
        break;
    default:
        MessageBox(Teksty.text(134) + kBreak + Teksty.text(136), QString(), kButtonsOk | kIconError);
        break;
    }
}

void TForm_Main::D1_Vantor_Odczytaj_ustawienia()
{
    runOnIdentifiedModule([this](DeviceCommand& command, int module) { D1_Odczytaj_Modul(command, module); });
}

void TForm_Main::D1_Vantor_Zapisz_ustawienia()
{
    // Identification shows the module's own panel; the one the user chose is taken before.
    const int panelOnScreen = Wybrany_Modul;
    runOnIdentifiedModule([this, panelOnScreen](DeviceCommand& command, int module) {
        writeIdentifiedModule(command, module, panelOnScreen);
    });
}

// The frame of the read and the write: the window locked throughout, the cable checked and the
// module identified first, and every path ending in endDeviceCommand. A close asked for meanwhile
// comes after that.
void TForm_Main::runOnIdentifiedModule(const std::function<void(DeviceCommand& command, int module)>& transfer)
{
    D1_Blokada(true, true);
    if (Kabel_Podlaczony != 1) {
        MessageBox(noCableText(Teksty, cableDiagnosis), QString(), kButtonsOk | kIconWarning);
    } else {
        DeviceCommand command(link);
        showProgressOf(command);
        if (const int module = D1_Sprawdz_podpiete_urzadzenie(command); module == kModuleWithoutPanel)
            reportNoSupportedModule(); // the editor has no panel to show it or to fill it from
        else if (module != 0)
            transfer(command, module);
    }
    endDeviceCommand();
    if (std::exchange(closeAfterCommand, false))
        close();
}

void TForm_Main::writeIdentifiedModule(DeviceCommand& command, int module, int panelOnScreen)
{
    if (!moduleUsesPanel(module, panelOnScreen) && !writingOtherPanelConfirmed(module, panelOnScreen)) {
        choosePanel(panelOnScreen); // the editor as the user left it
        return;
    }
    D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(module);
    CheckedWrite checked;
    runCommandStep([&] { checked = command.writeBlockChecked(Dane_Podstawowe, module); });
    switch (checked.write.result) {
    case kDone:
        MessageBox(Teksty.text(144) + kBreak, QString(), kButtonsOk | kIconWarning);
        break;
    case kRefusedByModule:
        MessageBox(Teksty.text(143) + QStringLiteral("  ") + kBreak + Teksty.text(145), QString(), kButtonsOk | kIconError);
        break;
    default:
        MessageBox(Teksty.text(127) + kBreak + Teksty.text(128) + kBreak + Teksty.text(129)
                       + heldLine(checked.held, Teksty.Nr_Jezyka),
                   QString(), kButtonsOk | kIconError);
        break;
    }
}

// A module of another kind than the panel chosen would get its own panel, which the user may
// never have looked at.
bool TForm_Main::writingOtherPanelConfirmed(int module, int panelOnScreen)
{
    const ModuleKind kind = findModuleKind(module).value();
    const auto panelName = [this](int panel) { return control<QRadioButton>(panelNames(panel).radioButton)->text(); };
    const QString question = ownText(OwnText::kWriteOtherPanel, Teksty.Nr_Jezyka)
                                 .arg(QLatin1String(kind.name), panelName(panelOnScreen), panelName(kind.panel));
    return MessageBox(question, QString(), kButtonsYesNo | kIconQuestion) == kAnswerYes;
}

// Every read and write ends here, whatever happened: link closed, waiting input dealt with
// while the controls are still off, then the window unlocked.
void TForm_Main::endDeviceCommand()
{
    link.Zamknij_USB();
    QApplication::processEvents();
    D1_Blokada(false, false);
}

void TForm_Main::Resetuj_Centrale()
{
    if (Kabel_Podlaczony != 1) {
        MessageBox(noCableText(Teksty, cableDiagnosis), QString(), kButtonsOk | kIconWarning);
        return;
    }
    if (MessageBox(Teksty.text(123) + kBreak + Teksty.text(124), QString(), kButtonsYesNo | kIconWarning) != kAnswerYes)
        return;
    // The module never answers a reset, and a cable gone since the last poll says nothing either.
    DeviceCommand(link).resetToFactorySettings();
}

} // namespace velinor
