// Reading, writing and factory-resetting the connected module: the core's workflows, run off the
// window's thread, with the window's boxes for their questions and outcomes.
#include "protocol/window/DeviceCommandsView.h"

#include "files/SettingsDocument.h"
#include "files/SettingsFileQuestions.h"
#include "lang/CableCheckTexts.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "link/CableConnection.h"
#include "link/window/ConnectionMonitorView.h"
#include "main/window/MainFrame.h"
#include "protocol/ConnectedModule.h"
#include "protocol/ModuleWorkflow.h"
#include "protocol/window/OffGuiThread.h"
#include "protocol/WorkflowTexts.h"
#include "settings/ModuleKinds.h"
#include "settings/window/ModuleEditorView.h"

#include <QApplication>
#include <QPushButton>

#include <utility>

namespace velinor {

DeviceCommandsView::DeviceCommandsView(MainFrame& frame, SettingsDocument& document, ConnectedModule& module,
                                       CableConnection& connection, ModuleEditorView& editor,
                                       ConnectionMonitorView& monitor)
    : QObject(frame.frameWindow()),
      frame_(frame),
      document_(document),
      module_(module),
      connection_(connection),
      editor_(editor),
      monitor_(monitor)
{
    auto* cancel = frame_.control<QPushButton>(QStringLiteral("CancelCommandButton"));
    connect(cancel, &QPushButton::clicked, this, [this, cancel] {
        cancelRequested_ = true;
        cancel->setEnabled(false);
    });
}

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

void DeviceCommandsView::Button_Odczytaj_Dane_PodstawoweClick()
{
    D1_Vantor_Odczytaj_ustawienia();
}

void DeviceCommandsView::Action_Vantor_zapisz_ustawieniaExecute()
{
    D1_Vantor_Zapisz_ustawienia();
}

void DeviceCommandsView::Button_Resetuj_CentraleClick()
{
    Resetuj_Centrale();
}

void DeviceCommandsView::D1_Odczytaj_Modul(const WorkflowOutcome& outcome)
{
    if (outcome.end == WorkflowEnd::kDone) {
        document_.shortFileOpened.clear(); // the module's settings replace the file's
        document_.Dane_Podstawowe = outcome.held;
        editor_.D1_Dane_Modulow_z_Tablicy_do_StringGridow(outcome.moduleCode);
        return;
    }
    if (outcome.end == WorkflowEnd::kStopped) {
        reportStopped(outcome);
        return;
    }
    const OutcomeLines lines = readOutcomeLines(outcome, frame_.texts());
    if (!lines.lines.isEmpty())
        frame_.MessageBox(boxText(lines), QString(), kButtonsOk | iconOf(lines));
}

void DeviceCommandsView::D1_Vantor_Odczytaj_ustawienia()
{
    const WorkflowOutcome outcome = runWorkflow([](ModuleWorkflow& workflow) { return workflow.read(); });
    if (D1_Sprawdz_podpiete_urzadzenie(outcome))
        D1_Odczytaj_Modul(outcome);
    finishWorkflow();
}

void DeviceCommandsView::D1_Vantor_Zapisz_ustawienia()
{
    // The panel chosen on screen is the one asked about; the module's own is shown only after.
    const int panelOnScreen = document_.Wybrany_Modul;
    WindowQuestions questions(
        frame_.frameWindow(), [this](int module, int panel) { return writingOtherPanelConfirmed(module, panel); },
        [this](int module) {
            editor_.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(module);
            return document_.Dane_Podstawowe;
        },
        [this] { return writingShortFileConfirmed(); });
    const WriteRequest request{[&questions](int module) { return questions.blockFor(module); }, panelOnScreen, true};
    const WorkflowOutcome outcome =
        runWorkflow([&](ModuleWorkflow& workflow) { return workflow.write(request, questions); });
    if (outcome.end != WorkflowEnd::kDeclined && D1_Sprawdz_podpiete_urzadzenie(outcome))
        reportWrite(outcome);
    finishWorkflow();
}

void DeviceCommandsView::reportStopped(const WorkflowOutcome& outcome)
{
    frame_.MessageBox(boxText(stoppedOutcomeLines(outcome, frame_.texts())), QString(), kButtonsOk | kIconWarning);
}

void DeviceCommandsView::reportWrite(const WorkflowOutcome& outcome)
{
    module_.mayAwaitData = outcome.mayAwaitData;
    if (outcome.end == WorkflowEnd::kStopped) {
        reportStopped(outcome);
        return;
    }
    const OutcomeLines lines = writeOutcomeLines(outcome, frame_.texts());
    if (!lines.lines.isEmpty())
        frame_.MessageBox(boxText(lines), QString(), kButtonsOk | iconOf(lines));
}

// A module of another kind than the panel chosen would get its own panel, which the user may
// never have looked at.
bool DeviceCommandsView::writingOtherPanelConfirmed(int module, int panelOnScreen)
{
    const ModuleKind kind = findModuleKind(module).value();
    const QString question =
        ownText(OwnText::kWriteOtherPanel, frame_.texts().Nr_Jezyka)
            .arg(QLatin1String(kind.name), editor_.panelCaption(panelOnScreen), editor_.panelCaption(kind.panel));
    return frame_.MessageBox(question, QString(), kButtonsYesNo | kIconQuestion) == kAnswerYes;
}

// Settings from a file cut short hold "off" where its bytes were missing, not what its maker
// meant: the core's rule that velinor keeps with --force.
bool DeviceCommandsView::writingShortFileConfirmed()
{
    if (document_.shortFileOpened.isEmpty())
        return true;
    const QString question = shortSettingsFileWriteQuestion(document_.shortFileOpened, document_.shortFileOpenedSize,
                                                            frame_.texts().Nr_Jezyka);
    return frame_.MessageBox(question, QString(), kButtonsYesNo | kIconWarning) == kAnswerYes;
}

// The frame of every device command: the window locked throughout, the cable as the monitor
// last saw it, the workflow on its own thread with the cancel button shown. A close asked for
// meanwhile comes after finishWorkflow.
WorkflowOutcome DeviceCommandsView::runWorkflow(const std::function<WorkflowOutcome(ModuleWorkflow& workflow)>& steps)
{
    frame_.D1_Blokada(true, true);
    WorkflowOutcome outcome;
    if (connection_.Kabel_Podlaczony != 1) {
        outcome.end = WorkflowEnd::kNoCable;
        return outcome;
    }
    warnIfModuleMayAwaitData();
    DeviceCommand command(connection_.link);
    showProgressOf(command);
    cancelRequested_ = false;
    connection_.link.setStopRequest([this] { return cancelRequested_.load(); });
    showCancelButton(true);
    runCommandStep([&] {
        ModuleWorkflow workflow(command, connection_.link, true);
        outcome = steps(workflow);
    });
    showCancelButton(false);
    connection_.link.setStopRequest({});
    return outcome;
}

// Once: the user was told after the write, and this command goes on whatever the module does.
void DeviceCommandsView::warnIfModuleMayAwaitData()
{
    if (std::exchange(module_.mayAwaitData, false))
        frame_.MessageBox(ownText(OwnText::kEarlierWriteMayAwaitData, frame_.texts().Nr_Jezyka), QString(),
                          kButtonsOk | kIconWarning);
}

void DeviceCommandsView::finishWorkflow()
{
    endDeviceCommand();
    frame_.commandEnded();
}

// Every read and write ends here, whatever happened: link closed, waiting input dealt with
// while the controls are still off, then the window unlocked.
void DeviceCommandsView::endDeviceCommand()
{
    connection_.link.Zamknij_USB();
    QApplication::processEvents();
    frame_.D1_Blokada(false, false);
}

void DeviceCommandsView::Resetuj_Centrale()
{
    const TextTable& Teksty = frame_.texts();
    if (connection_.Kabel_Podlaczony != 1) {
        frame_.MessageBox(noCableText(Teksty, connection_.cableDiagnosis), QString(), kButtonsOk | kIconWarning);
        return;
    }
    if (frame_.MessageBox(Teksty.text(TextSlot::kResetWarning) + kBreak + Teksty.text(TextSlot::kResetQuestion),
                          QString(), kButtonsYesNo | kIconWarning)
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
