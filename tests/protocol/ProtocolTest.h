/*
 * Declares one Qt Test class whose slots drive the protocol, the plug file, the window commands
 * and series programming against a simulated module. Qt Test calls the private slots in the order
 * declared here and pairs a test with its table by name: foo_data() fills the rows, then foo()
 * runs once for each row. The class holds no fields, so a case sets up its module through the
 * simulator's own functions and its local objects. The slot bodies are spread over several source
 * files by subject.
 */
#pragma once

#include <QObject>

// Frames, transactions and identification on the simulated module's virtual clock, and the
// device commands of the main window.
class ProtocolTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and calls it before each test, for a table-driven test
    // before every row.
    void init();

    // Frames and transactions
    void frameCheckByteForEveryBlockNumber_data();
    // A table slot must keep exactly this name plus _data, because the pairing is done on the text
    // of the name.
    void frameCheckByteForEveryBlockNumber();
    void identityQuery_data();
    void identityQuery();
    void readBlock_data();
    void readBlock();
    void writeBlock_data();
    void writeBlock();
    void factoryResetFrameIsSentBare();
    void repeatedBlockCommands_data();
    void repeatedBlockCommands();
    void scriptedModuleActsOnWhatItSaid_data();
    void scriptedModuleActsOnWhatItSaid();

    // The simulator's plug file
    void plugFileNamesTheModuleBehindTheCable_data();
    void plugFileNamesTheModuleBehindTheCable();
    void moduleChangedUnderAnOpenLinkLosesIt();

    // Identification
    void identification_data();
    void identification();
    void silentIdentificationsFlipRtsOneWayAndBack();

    // Device commands through the main window
    void readFillsThePanelOfTheModule_data();
    void readFillsThePanelOfTheModule();
    void readFailures_data();
    void readFailures();
    void writeOutcomes_data();
    void writeOutcomes();
    void writeToAnotherKindThanThePanelAsksFirst_data();
    void writeToAnotherKindThanThePanelAsksFirst();
    void noSupportedModuleClearsTheStatusLine_data();
    void noSupportedModuleClearsTheStatusLine();
    void moduleFromAFileIsNotShownAsConnected();
    void commandsWithoutCableAnswerNoCable_data();
    void commandsWithoutCableAnswerNoCable();
    void factoryReset_data();
    void factoryReset();
    void monitorStandsStillWhileLocked();
    void installerSessionReadRenumberWriteReadBack();

    // Device commands off the window's thread
    void silentModuleLetsTheWindowRepaintWhileIdentified();
    void statusLineTellsTheReadAttempt();
    void closingDuringACommandWaitsForItsEnd();
    void unsureWriteIsReadBack_data();
    void unsureWriteIsReadBack();
    void commandTellsItsSteps_data();
    void commandTellsItsSteps();
    void questionDuringACommandTakesAClickOnItsWindow();
    void cancelStopsTheCommandBetweenTransactions_data();
    void cancelStopsTheCommandBetweenTransactions();

    // The workflows shared by the window and velinor
    void workflowEndsAsTheModuleBehaves_data();
    void workflowEndsAsTheModuleBehaves();
    void workflowHearsTheStopRequestBetweenTransactions_data();
    void workflowHearsTheStopRequestBetweenTransactions();

    // Series programming
    void seriesWritesEachModuleOnce_data();
    void seriesWritesEachModuleOnce();
    void seriesWrittenModulesHoldTheirNumbers();
    void seriesWindowWritesModulesInARow();
    // Runs with the simulator's virtual clock off, since Stop is clicked by a real 300 ms timer
    // while the series is busy.
    void seriesWindowStopsBetweenTransactions();
    void everyWriteFaultEndsInATrueClaim_data();
    void everyWriteFaultEndsInATrueClaim();
    void moduleWaitsForItsDataAsLongAsItsTimeOut_data();
    void moduleWaitsForItsDataAsLongAsItsTimeOut();
};
