#pragma once

#include <QObject>

// The text table, the INI file, the captions, the language menu and the message box.
class LangTest : public QObject {
    Q_OBJECT

private slots:
    // Text table
    void slotTexts_data();
    void slotTexts();
    void slotsNeverFilledStayEmptyInEveryLanguage();
    void everyLanguageIsATranslation();
    void everyTextInSixLanguages();
    void ownTextInTheLanguage_data();
    void ownTextInTheLanguage();
    void untranslatedRowFallsBackToEnglish_data();
    void untranslatedRowFallsBackToEnglish();

    // INI file
    void storedLanguage_data();
    void storedLanguage();
    void writeChangesOnlyTheLanguageLine_data();
    void writeChangesOnlyTheLanguageLine();
    void unwritableIniIsReported();
    void iniLivesBesideTheProgramUnlessItCannot();
    void iniPlace_data();
    void iniPlace();
    void writableIniInReadOnlyFolderIsSaved();

    // The main window's language
    void startLanguageFromIni_data();
    void startLanguageFromIni();
    void captions_data();
    void captions();
    void switchingBackGivesIdenticalCaptions();
    void chosenLanguageSurvivesRestart_data();
    void chosenLanguageSurvivesRestart();
    void startGoesOnWhenIniCannotBeWritten();
    void unsavedLanguageIsToldOnce_data();
    void unsavedLanguageIsToldOnce();

    // Message box
    void messageBox_data();
    void messageBox();
};
