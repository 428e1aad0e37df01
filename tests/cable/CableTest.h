#pragma once

#include <QObject>

// The Linux cable driver on a fake sysfs tree whose cable is a pseudo-terminal, and the whole
// program over that driver with the module simulator on the far end of the wire.
class CableTest : public QObject {
    Q_OBJECT

private slots:
    // Finding and opening the cable
    void openByDescription_data();
    void openByDescription();
    void openFailureIsToldOnceEachTimeItsReasonChanges();

    // The open port
    void portIsRawEightNoneOneWithoutFlowControl();
    void readEndsAtTheTimeOutWithTheTailUntouched_data();
    void readEndsAtTheTimeOutWithTheTailUntouched();
    void readOfTrickledBytesStillEndsAtTheTimeOut();
    void oneHandleAtATime();
    void pulledCableFailsTheTransfers();

    // The port kept between the program's commands, on a recorded system
    void pollsKeepThePortAndItsLines();
    void rtsFlipIsOneLineChange_data();
    void rtsFlipIsOneLineChange();
    void replugPutsTheLinesWhereTheProgramLeftThem_data();
    void replugPutsTheLinesWhereTheProgramLeftThem();
    void lostCableClosesThePortAndReplugOpensItAgain_data();
    void lostCableClosesThePortAndReplugOpensItAgain();
    void newHandleOnlyDropsTheOldInput();

    // The program over the driver, the module on the wire
    void installerSessionOverTheWire();
    void failuresOverTheWireReadClearly_data();
    void failuresOverTheWireReadClearly();
    void cableGoneAndBackBetweenCommands();
    void velinorReadsAndWritesOverTheWire();
    void progressLineIsRewrittenAndErased_data();
    void progressLineIsRewrittenAndErased();
    void signalDuringAWriteOverTheWire_data();
    void signalDuringAWriteOverTheWire();

    // What stands in the way of the cable, told alike everywhere
    void cableDiagnosisInEveryFrontEnd_data();
    void cableDiagnosisInEveryFrontEnd();
};
