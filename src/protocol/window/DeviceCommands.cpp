// Reading, writing and factory-resetting the connected module: the core's workflows, run off the
// window's thread, with the window's boxes for their questions and outcomes.
#include "main/window/FormMain.h"

#include "files/SettingsFileQuestions.h"
#include "lang/window/MessageBoxFlags.h"
#include "lang/CableCheckTexts.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "protocol/ModuleWorkflow.h"
#include "protocol/WorkflowTexts.h"
#include "protocol/window/OffGuiThread.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/ModuleKinds.h"

#include <QApplication>
#include <QRadioButton>

#include <utility>

namespace velinor {

namespace {

const QString kBreak = QStringLiteral("\r\n");

// The window's answers, asked on its own thread while the workflow waits.
class WindowQuestions : public WorkflowQuestions {
public:
    WindowQuestions(QObject* window, std::function<bool(int, int)> otherPanel,
                    std::function<BasicDataBlock(int)> blockFor, std::function<bool()> writeConfirmed)
        : window_(window),
          otherPanel_(std::move(otherPanel)),
          blockFor_(std::move(blockFor)),
          writeConfirmed_(std::move(writeConfirmed))
    {
    }
    bool writeOtherPanel(int moduleCode, int chosenPanel) override
    {
        return onWindowThread(window_, [&] { return otherPanel_(moduleCode, chosenPanel); });
    }
    bool beforeWrite(int, const BasicDataBlock&, bool) override
    {
        return onWindowThread(window_, [&] { return writeConfirmed_(); });
    }
    BasicDataBlock blockFor(int moduleCode)
    {
        return onWindowThread(window_, [&] { return blockFor_(moduleCode); });
    }

private:
    QObject* window_;
    std::function<bool(int, int)> otherPanel_;
    std::function<BasicDataBlock(int)> blockFor_;
    std::function<bool()> writeConfirmed_;
};

int iconOf(const OutcomeLines& outcome)
{
    return outcome.success ? kIconWarning : kIconError;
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

void TForm_Main::D1_Odczytaj_Modul(const WorkflowOutcome& outcome)
{
    if (outcome.end == WorkflowEnd::kDone) {
        shortFileOpened.clear(); // the module's settings replace the file's
        Dane_Podstawowe = outcome.held;
        D1_Dane_Modulow_z_Tablicy_do_StringGridow(outcome.moduleCode);
        return;
    }
    if (outcome.end == WorkflowEnd::kStopped) {
        reportStopped(outcome);
        return;
    }
    const OutcomeLines lines = readOutcomeLines(outcome, Teksty);
    if (!lines.lines.isEmpty())
        MessageBox(boxText(lines), QString(), kButtonsOk | iconOf(lines));
}

void TForm_Main::D1_Vantor_Odczytaj_ustawienia()
{
    const WorkflowOutcome outcome = runWorkflow([](ModuleWorkflow& workflow) { return workflow.read(); });
    if (D1_Sprawdz_podpiete_urzadzenie(outcome))
        D1_Odczytaj_Modul(outcome);
    finishWorkflow();
}

void TForm_Main::D1_Vantor_Zapisz_ustawienia()
{
    // The panel chosen on screen is the one asked about; the module's own is shown only after.
    const int panelOnScreen = Wybrany_Modul;
    WindowQuestions questions(
        this, [this](int module, int panel) { return writingOtherPanelConfirmed(module, panel); },
        [this](int module) {
            D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(module);
            return Dane_Podstawowe;
        },
        [this] { return writingShortFileConfirmed(); });
    const WriteRequest request{[&questions](int module) { return questions.blockFor(module); }, panelOnScreen, true};
    const WorkflowOutcome outcome =
        runWorkflow([&](ModuleWorkflow& workflow) { return workflow.write(request, questions); });
    if (outcome.end != WorkflowEnd::kDeclined && D1_Sprawdz_podpiete_urzadzenie(outcome))
        reportWrite(outcome);
    finishWorkflow();
}

void TForm_Main::reportStopped(const WorkflowOutcome& outcome)
{
    MessageBox(boxText(stoppedOutcomeLines(outcome, Teksty)), QString(), kButtonsOk | kIconWarning);
}

void TForm_Main::reportWrite(const WorkflowOutcome& outcome)
{
    moduleMayAwaitData = outcome.mayAwaitData;
    if (outcome.end == WorkflowEnd::kStopped) {
        reportStopped(outcome);
        return;
    }
    const OutcomeLines lines = writeOutcomeLines(outcome, Teksty);
    if (!lines.lines.isEmpty())
        MessageBox(boxText(lines), QString(), kButtonsOk | iconOf(lines));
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

// Settings from a file cut short hold "off" where its bytes were missing, not what its maker
// meant: the core's rule that velinor keeps with --force.
bool TForm_Main::writingShortFileConfirmed()
{
    if (shortFileOpened.isEmpty())
        return true;
    return MessageBox(shortSettingsFileWriteQuestion(shortFileOpened, shortFileOpenedSize, Teksty.Nr_Jezyka), QString(),
                      kButtonsYesNo | kIconWarning)
           == kAnswerYes;
}

// The frame of every device command: the window locked throughout, the cable as the monitor
// last saw it, the workflow on its own thread with the cancel button shown. A close asked for
// meanwhile comes after finishWorkflow.
WorkflowOutcome TForm_Main::runWorkflow(const std::function<WorkflowOutcome(ModuleWorkflow& workflow)>& steps)
{
    D1_Blokada(true, true);
    WorkflowOutcome outcome;
    if (Kabel_Podlaczony != 1) {
        outcome.end = WorkflowEnd::kNoCable;
        return outcome;
    }
    warnIfModuleMayAwaitData();
    DeviceCommand command(link);
    showProgressOf(command);
    cancelRequested = false;
    link.setStopRequest([this] { return cancelRequested.load(); });
    showCancelButton(true);
    runCommandStep([&] {
        ModuleWorkflow workflow(command, link, true);
        outcome = steps(workflow);
    });
    showCancelButton(false);
    link.setStopRequest({});
    return outcome;
}

// Once: the user was told after the write, and this command goes on whatever the module does.
void TForm_Main::warnIfModuleMayAwaitData()
{
    if (std::exchange(moduleMayAwaitData, false))
        MessageBox(ownText(OwnText::kEarlierWriteMayAwaitData, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconWarning);
}

void TForm_Main::finishWorkflow()
{
    endDeviceCommand();
    if (std::exchange(closeAfterCommand, false))
        close();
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
    if (MessageBox(Teksty.text(TextSlot::kResetWarning) + kBreak + Teksty.text(TextSlot::kResetQuestion), QString(),
                   kButtonsYesNo | kIconWarning)
        != kAnswerYes)
        return;
    // The module never answers the reset itself; the identification before it shows one listens.
    const WorkflowOutcome outcome = runWorkflow([](ModuleWorkflow& workflow) { return workflow.reset(); });
    if (outcome.end == WorkflowEnd::kStopped)
        reportStopped(outcome);
    else if (outcome.end != WorkflowEnd::kDone)
        D1_Sprawdz_podpiete_urzadzenie(outcome);
    finishWorkflow();
}

} // namespace velinor
