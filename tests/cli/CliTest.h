#pragma once

#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// velinor run as a program, in a folder of its own with a golden settings file and JSON and CSV
// files made from it, whole and broken.
class CliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Failures: exit code and stderr line, nothing written
    void failureSaysWhatAndWhatToDo_data();
    void failureSaysWhatAndWhatToDo();
    void messagesLocaleOutranksLang_data();
    void messagesLocaleOutranksLang();
    void helpListsCommandsAndExitCodes();

    // Hostile input: option values, file options, descriptions, the screen, output
    void optionValuesAreTakenAsGiven_data();
    void optionValuesAreTakenAsGiven();
    void helpIsPerCommandAndFitsEightyColumns_data();
    void helpIsPerCommandAndFitsEightyColumns();
    void fileOptionsNeverDestroyAFile_data();
    void fileOptionsNeverDestroyAFile();
    void showEscapesControlCharacters();
    void failedOutputEndsWithFileErrorCode();
    void saveOntoANodeIsRefused_data();
    void saveOntoANodeIsRefused();
    void traceMayGoToAPipeOrADevice_data();
    void traceMayGoToAPipeOrADevice();
    void simulatorStateKeepsOneModuleAcrossCommands_data();
    void simulatorStateKeepsOneModuleAcrossCommands();
    void spreadsheetCsvIsRead_data();
    void spreadsheetCsvIsRead();
    void csvKeepsFormulasFromSpreadsheets_data();
    void csvKeepsFormulasFromSpreadsheets();
    void readJsonListsButtonsInTheirOrder();

    // Conversions and edits
    void conversionThereAndBackIsByteIdentical_data();
    void conversionThereAndBackIsByteIdentical();
    void setSavesWhatTheWindowSaves_data();
    void setSavesWhatTheWindowSaves();
    void jsonResultNamesTheWrittenFile_data();
    void jsonResultNamesTheWrittenFile();

    // Device commands on the simulated module
    void deviceCommandEndsWithItsExitCode_data();
    void deviceCommandEndsWithItsExitCode();
    void deviceCommandsSpeakJson();
    void readSavesWhatTheWindowSavesAfterARead_data();
    void readSavesWhatTheWindowSavesAfterARead();
    void writeSendsWhatTheWindowSends_data();
    void writeSendsWhatTheWindowSends();
    void backupHoldsWhatTheModuleHeld();
    void interruptedWriteSaysWhatTheModuleHolds_data();
    void interruptedWriteSaysWhatTheModuleHolds();
    void seriesWritesEachNewModuleWithItsStep();
    void seriesLeavesAnEarlierModulePluggedInAgain();
    void seriesEndsCleanlyOnCtrlCBetweenModules_data();
    void seriesEndsCleanlyOnCtrlCBetweenModules();
    void seriesModuleIsToldAlikeByBothFrontEnds_data();
    void seriesModuleIsToldAlikeByBothFrontEnds();
    void writeOutcomeTalksAlikeFromBothFrontEnds_data();
    void writeOutcomeTalksAlikeFromBothFrontEnds();
    void faultedWriteClaimsAlikeFromBothFrontEnds_data();
    void faultedWriteClaimsAlikeFromBothFrontEnds();
    void windowOpensAndSavesVelinorsJsonAndCsv_data();
    void windowOpensAndSavesVelinorsJsonAndCsv();
    void fileWithoutSettingsGetsOneVerdict_data();
    void fileWithoutSettingsGetsOneVerdict();
    void shortFileIsWrittenOnlyWhenConfirmed_data();
    void shortFileIsWrittenOnlyWhenConfirmed();

    // show
    void showPrintsEveryPanel();
    void showSaysWhenNoPanelIsRecorded();
    void showJsonIsTheSettingsDocument();

    // The driver-call trace of --trace
    void traceLineShowsTimeCallDirectionBytesAndStatus_data();
    void traceLineShowsTimeCallDirectionBytesAndStatus();
    void traceFileGetsALinePerCallAfterItsContent();
    void traceFileThatCannotBeCreatedIsAFailure();

private:
    QTemporaryDir folder_;
};

// A settings file as the window saves it, with every byte of its block telling: the active
// panel byte given, the description "Klatka Ą, wejście 2", call numbers with some off, and
// leftovers between the tables from an earlier device read.
QByteArray goldenSettingsFile(int activePanelByte, const QByteArray& description = {});

// The same settings as velinor's JSON object and CSV lines, written out by hand.
QJsonObject goldenJson();
QStringList goldenCsvLines();

struct VelinorRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The simulated module for velinor: the driver named as an installer names it, and on the
// simulator's virtual clock, so that a silent module costs no real time.
QStringList simulatedModule(const QString& module = QStringLiteral("deka-s"), const QString& behaviour = {},
                            const QString& cable = QStringLiteral("present"));

// Runs the velinor program in the folder with LANG set as given, and the environment's settings
// ("NAME=value") besides.
VelinorRun runVelinor(const QString& folder, const QStringList& arguments, const QString& lang = QStringLiteral("C"),
                      const QStringList& environment = {});
void startVelinor(QProcess& process, const QString& folder, const QStringList& arguments, const QString& lang,
                  const QStringList& environment);
// What a started velinor came to; an exit code of -1 when it did not end by itself in time.
VelinorRun finishedRun(QProcess& process);

QByteArray contentOf(const QString& path);
bool writeFile(const QString& path, const QByteArray& content);
