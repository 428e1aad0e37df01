#pragma once

#include "link/CableLink.h"

#include <QObject>
#include <QString>

namespace velinor {

class CableCheckWindow;
class MainFrame;
struct CableConnection;
struct CableDiagnosis;

// The connection monitor: the cable driver bound at start-up, the poll that tells ten times a
// second whether the cable is plugged in and free, the lamp and status line that show it, the
// cable-check window that explains it, and the cable's RTS line.
class ConnectionMonitorView : public QObject {
public:
    // driverLibrary: the cable driver to bind, a file name or a path.
    ConnectionMonitorView(MainFrame& frame, CableConnection& connection, const QString& driverLibrary);

    void Timer_USBTimer();
    void Wczytaj_Sterownik();
    void Pokaz_Blad_FT(const QString& operation, d2xx::FT_STATUS status);
    void Ustaw_RTS();
    void Kasuj_RTS();
    void Button_wlaczRTSClick();
    void Button_wylaczRTSClick();
    void CableCheckActionExecute();

    // The RTS buttons after the line was driven, and a box for each driver call that failed.
    void showRtsOutcome(const RtsOutcome& outcome);
    // The tool tips, the cable-check item and an open cable-check window, in the language now
    // on; without a driver, where no poll comes, the status text too.
    void showCableDiagnosis();
    // Without a driver: the boxes that say so, once, when the main window is on screen.
    void tellDriverMissing();

private:
    void checkCableAgain();
    void setCableDiagnosis(const CableDiagnosis& diagnosis);

    MainFrame& frame_;
    CableConnection& connection_;
    const QString driverLibrary_;
    bool driverMissingTold_ = false;
    CableCheckWindow* cableCheckWindow_ = nullptr; // until first opened
};

} // namespace velinor
