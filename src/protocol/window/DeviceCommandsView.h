#pragma once

#include "protocol/ModuleWorkflow.h"

#include <QObject>

#include <atomic>
#include <functional>

namespace velinor {

class ConnectionMonitorView;
class DeviceCommand;
class MainFrame;
class ModuleEditorView;
class SeriesWriteWindow;
struct CableConnection;
struct CommandProgress;
struct ConnectedModule;
struct SettingsDocument;

// The device commands: reading, writing and factory-resetting the module on the cable, and the
// series. The core's workflows run off the window's thread, the window locked, with its boxes
// for their questions and outcomes and the status line for their steps.
class DeviceCommandsView : public QObject {
public:
    DeviceCommandsView(MainFrame& frame, SettingsDocument& document, ConnectedModule& module,
                       CableConnection& connection, ModuleEditorView& editor, ConnectionMonitorView& monitor);

    void Button_Odczytaj_Dane_PodstawoweClick();
    void Action_Vantor_zapisz_ustawieniaExecute();
    void Button_Resetuj_CentraleClick();
    void SeriesWriteActionExecute();

    void D1_Vantor_Odczytaj_ustawienia();
    void D1_Vantor_Zapisz_ustawienia();
    void Resetuj_Centrale();
    void D1_Odczytaj_Modul(const WorkflowOutcome& outcome);
    // Tells the user what the identification of a device workflow came to, and shows the
    // module found; false when the workflow did not get past it.
    bool D1_Sprawdz_podpiete_urzadzenie(const WorkflowOutcome& outcome);
    // Describes Typ_Podpietego_Modulu in the status line and shows its panel.
    void D1_Opisz_wersje();
    // The module a settings file was made for, told as such and its panel shown.
    void showModuleOfFile(int moduleCode);

private:
    // The status line says where the module kind came from: the cable or a settings file.
    void describeModule(const QString& statusPrefix);
    void reportNoSupportedModule();
    void showProgressOf(DeviceCommand& command);
    void showCommandProgress(const CommandProgress& progress);
    void runCommandStep(const std::function<void()>& step);
    WorkflowOutcome runWorkflow(const std::function<WorkflowOutcome(ModuleWorkflow& workflow)>& steps);
    void finishWorkflow();
    void endDeviceCommand();
    void showCancelButton(bool shown);
    void reportWrite(const WorkflowOutcome& outcome);
    void reportStopped(const WorkflowOutcome& outcome);
    void warnIfModuleMayAwaitData();
    bool writingOtherPanelConfirmed(int module, int panelOnScreen);
    bool writingShortFileConfirmed();

    MainFrame& frame_;
    SettingsDocument& document_;
    ConnectedModule& module_;
    CableConnection& connection_;
    ModuleEditorView& editor_;
    ConnectionMonitorView& monitor_;
    std::atomic<bool> cancelRequested_{false}; // set by the cancel button, heard by the workflow's link
    SeriesWriteWindow* seriesWriteWindow_ = nullptr; // until first opened
};

} // namespace velinor
