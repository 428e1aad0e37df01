/*
 * Declares the test class whose private slots Qt Test finds through the meta-object and runs in
 * the order they stand here. A slot ending in _data is no test of its own: it fills a table, and
 * the slot with the same name without the ending then runs once per row. The slots share no
 * members, so what a case needs it builds itself.
 */
#pragma once

#include <QObject>

// The about, help, USB-cable and version-check windows.
class InfoTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this by its name, once, before the first case; if it fails, no case runs.
    void initTestCase();

    // Addresses and the version check's query
    void updateCheckAsksInTheScriptsLanguage_data();
    // The name must match its _data slot exactly, or it runs without a table and QFETCH aborts.
    void updateCheckAsksInTheScriptsLanguage();
    void captionCarriesTheFileVersion_data();
    void captionCarriesTheFileVersion();
    // Has no table, so it runs once and a failed check ends it, leaving later addresses unchecked.
    void shippedAddressesAreSafeAndKeepTheirPaths();

    // About window
    void aboutWindowHasItsPanelPicturesAndLinks_data();
    void aboutWindowHasItsPanelPicturesAndLinks();
    void aboutPictureFollowsLanguage_data();
    void aboutPictureFollowsLanguage();
    void linkLabelOpensItsAddress_data();
    void linkLabelOpensItsAddress();
    void linkLabelLightsUnderMouse_data();
    void linkLabelLightsUnderMouse();
    void okBoxLightsUnderMouse_data();
    void okBoxLightsUnderMouse();
    void okBoxStaysLitWhilePointerIsOnIt_data();
    void okBoxStaysLitWhilePointerIsOnIt();
    void okBoxClosesTheAboutWindow_data();
    void okBoxClosesTheAboutWindow();
    void aboutWindowShowsTheVersion_data();
    void aboutWindowShowsTheVersion();

    // Help and USB-cable windows
    void textWindowsHaveTheirSizeAndCaption_data();
    void textWindowsHaveTheirSizeAndCaption();
    void memoAndPrintCaptionFollowLanguage_data();
    void memoAndPrintCaptionFollowLanguage();
    void helpWindowIsModalAndUsbWindowIsNot();
    void usbWindowOpenedAgainComesToFrontUnchanged();
    void helpTextIsTheKeypadReference();
    void usbInstructionsNameTheInstallers_data();
    void usbInstructionsNameTheInstallers();

    // The manual and the keypad reference
    void manualInTheLanguageWithTheMenusAsHeadings_data();
    void manualInTheLanguageWithTheMenusAsHeadings();
    void manualNamesEveryMenuItemAsTheMenuShowsIt_data();
    void manualNamesEveryMenuItemAsTheMenuShowsIt();
    void manualOpensByF1AndTheMenu();
    void manualSearchFindsAndStartsAgainFromTheTop_data();
    void manualSearchFindsAndStartsAgainFromTheTop();
    void keypadReferenceInEveryLanguage_data();
    void keypadReferenceInEveryLanguage();

    // Printing
    void printingPrintsTheMemoOfTheLanguage_data();
    void printingPrintsTheMemoOfTheLanguage();
    void printingTwicePrintsTheSameTextTwice();
    void cancelledPrintDialogPrintsNothing();
    void longTextGoesOnAsManyPagesAsItNeeds();

    // Version check
    void versionWindowHasItsCaptionAndClientSize_data();
    void versionWindowHasItsCaptionAndClientSize();
    void versionWindowShowsBeforeThePageArrives_data();
    void versionWindowShowsBeforeThePageArrives();
    void pageView_data();
    void pageView();
    void linkOnThePageOpensInTheSystemBrowser();
    void okLeavesABlankPageAndTheNextShowingAsksAgain();

    // A page from a hostile or broken server
    void pageReadsNothingOfThisComputer_data();
    // Three of its nine rows need Unix and are skipped elsewhere.
    void pageReadsNothingOfThisComputer();
    void oversizedOrEndlessReplyCountsAsNotReached_data();
    // Two of its rows wait out the view's time limit of 3 s, so this case is slow by design.
    void oversizedOrEndlessReplyCountsAsNotReached();
    void onlyWebAndMailLinksLeaveTheProgram_data();
    void onlyWebAndMailLinksLeaveTheProgram();
    void pageShowsTheLettersOfItsCharacterSet_data();
    void pageShowsTheLettersOfItsCharacterSet();
};
