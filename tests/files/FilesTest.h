/*
 * Declares the slots that Qt Test finds through the meta-object and runs in the order of
 * declaration. A slot ending in _data fills a table, and the slot of the same name without that
 * ending then runs once for each row and fetches the columns by name. The bodies are spread over
 * several source files by subject, such as the format, reading and writing, and the sheet.
 */
#pragma once

#include <QObject>

// The settings-file format, its code page, and the File commands of the main window.
class FilesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test knows this name and calls it once before the first test.
    void initTestCase();

    // Format
    void descriptionCodePage_data();
    void descriptionCodePage();
    // Without a _data partner a test runs once.
    void bytesOutsideTheCodePageReadAsQuestionMarks();
    void descriptionField_data();
    // Decodes a file built around one description field, so the edge cases of the length byte are
    // met without a window.
    void descriptionField();
    void writtenDescriptionField_data();
    // The opposite direction: the encoder's bytes are compared with the expected field.
    void writtenDescriptionField();
    void dialogChoices();
    void descriptionBoxRefusesLettersTheFileCannotHold_data();
    void descriptionBoxRefusesLettersTheFileCannotHold();
    void russianDescriptionTipSaysLatinLettersOnly_data();
    void russianDescriptionTipSaysLatinLettersOnly();

    // Reading and writing through the main window
    void goldenFileByteForByte();
    void saveChangeAndReopenRestoresEverything_data();
    void saveChangeAndReopenRestoresEverything();
    void refusedFileChangesNothing_data();
    // Opens a good file before the bad one, so that there is a state which a refusal could spoil.
    void refusedFileChangesNothing();
    void fileEndingEarlyAsksFirst_data();
    void fileEndingEarlyAsksFirst();
    void wholeOrLongerFileOpensWithoutAQuestion_data();
    void wholeOrLongerFileOpensWithoutAQuestion();
    void moduleDescribedAfterReading_data();
    void moduleDescribedAfterReading();
    // The file vanishes between the choice in the dialog and the read.
    void fileThatCannotBeOpenedChangesNothing();

    // File commands
    void newSettings_data();
    void newSettings();
    void saveOnCurrentFileAsksFirst_data();
    void saveOnCurrentFileAsksFirst();
    void saveWithoutFileRunsSaveAs();
    void fileDialogIsMadeAtItsFirstUse_data();
    void fileDialogIsMadeAtItsFirstUse();
    void cancelledDialogsChangeNothing_data();
    void cancelledDialogsChangeNothing();
    void savedFileGetsTheSuffixTheOpenDialogLists_data();
    void savedFileGetsTheSuffixTheOpenDialogLists();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void saveAsOverAnExistingFileAsksFirst_data();
    void saveAsOverAnExistingFileAsksFirst();
    void openDialogListsSettingsFilesInEveryLanguage_data();
    void openDialogListsSettingsFilesInEveryLanguage();
    void typedNameOpensTheFileItMeans_data();
    void typedNameOpensTheFileItMeans();
    void typedNameWinsOverTheListSelection();

    // What desktop users expect
    void fileGivenAtStartOpensAfterTheSplash_data();
    void fileGivenAtStartOpensAfterTheSplash();
    void recentFilesLastAcrossStarts();
    void dialogsStartInTheFolderUsedLast();
    void vanishedRecentFileIsTakenOffWithAMessage();
    void recentListKeepsEightNewestOnce();
    void strangeRecentListIsReadSafely_data();
    void strangeRecentListIsReadSafely();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void captionShowsUnsavedChanges_data();
    void captionShowsUnsavedChanges();
    void refusedSaveKeepsTheStar();
    void coreSavesKeepOffNodes_data();
    // Calls the save functions directly, without a window.
    void coreSavesKeepOffNodes();
    void saveOntoANodeIsRefused_data();
    // Reaches the same refusal through the window's commands, after which the edits must still be
    // there and unsaved.
    void saveOntoANodeIsRefused();

    // Unsaved edits
    void unsavedEditsAreAskedAbout_data();
    void unsavedEditsAreAskedAbout();
    void saveQuestionInTheLanguage_data();
    void saveQuestionInTheLanguage();

    // Saving beside files the user may not touch
    void savingInReadOnlyFolder_data();
    void savingInReadOnlyFolder();

    // The installation sheet
    void sheetHoldsTheSettingsInTheLanguage_data();
    // Checks the sheet as data; the next test reads it back from a PDF.
    void sheetHoldsTheSettingsInTheLanguage();
    void sheetPdfHoldsTheSheetInTheLanguage_data();
    void sheetPdfHoldsTheSheetInTheLanguage();
    void sheetItemsInTheFileMenu_data();
    void sheetItemsInTheFileMenu();
    void unsavedSettingsGiveASheetThatSaysSo_data();
    void unsavedSettingsGiveASheetThatSaysSo();
    void failedSheetPdfKeepsTheOldFile();
    void printingGoesThroughThePrintDialog_data();
    void printingGoesThroughThePrintDialog();
};
