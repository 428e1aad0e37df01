// Writing and reading the settings file named by Nazwa_Pliku.
#include "main/window/FormMain.h"

#include "files/FileErrorText.h"
#include "files/SettingsDocuments.h"
#include "files/SettingsFileCodec.h"
#include "files/SettingsFileQuestions.h"
#include "lang/FileStorage.h"
#include "lang/window/MessageBoxFlags.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "settings/BlockTransfers.h"

#include <QLineEdit>

namespace velinor {

bool TForm_Main::Zapis_danych_podstawowych_do_pliku()
{
    refreshFileView(callNumbers, Wybrany_Modul, Dane_Podstawowe);
    const QString description = control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->text();
    // A name ending in .json or .csv is saved as velinor and spreadsheets read it.
    const SettingsFormat format = formatForName(Nazwa_Pliku).value_or(SettingsFormat::kSettingsFile);
    const QByteArray content = format == SettingsFormat::kSettingsFile
                                   ? encodeSettingsFile({Kod_Urzadzenia, Wersja_Pliku}, {description, Dane_Podstawowe})
                                   : encodeSettings({description, Dane_Podstawowe}, format);

    if (const std::optional<FileFailure> failure = saveWholeFile(Nazwa_Pliku, content)) {
        showFileError(*failure);
        return false;
    }
    return true;
}

bool TForm_Main::Odczyt_danych_podstawowych_z_pliku()
{
    // The core's verdict, as velinor gets it. What a short file lacks is empty: no description
    // left over, every missing button off.
    const LoadedSettings loaded = loadSettings(Nazwa_Pliku);
    switch (loaded.problem) {
    case SettingsLoadProblem::kCannotRead:
        showFileError(*loaded.failure);
        return false;
    case SettingsLoadProblem::kNotSettingsFile:
        MessageBox(notSettingsFileText(Nazwa_Pliku, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kOtherDevice:
        MessageBox(Teksty.text(TextSlot::kFileForOtherDevice), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kOtherVersion:
        MessageBox(Teksty.text(TextSlot::kOtherFileVersion), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kBadFields:
    case SettingsLoadProblem::kTooLarge:
        // A JSON or CSV file as velinor writes them, damaged.
        MessageBox(ownText(OwnText::kNoSettingsInFile, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kNone:
        break;
    }
    if (loaded.format != SettingsFormat::kSettingsFile) {
        shortFileOpened.clear();
        showOpenedSettings(loaded.content, true);
        return true;
    }
    const qsizetype size = kSettingsFileSize - loaded.shortBy.value_or(0);
    const std::optional<qsizetype> shortSize = sizeNeedingWriteConfirmation(loaded);
    if (shortSize
        && MessageBox(shortSettingsFileQuestion(Nazwa_Pliku, size, Teksty.Nr_Jezyka), QString(),
                      kButtonsYesNo | kIconWarning)
               != kAnswerYes)
        return false;
    shortFileOpened = shortSize ? Nazwa_Pliku : QString();
    shortFileOpenedSize = shortSize.value_or(0);

    // A file too short to name its module kind says nothing about a module.
    showOpenedSettings(loaded.content, holdsModuleKind(size));
    return true;
}

void TForm_Main::showOpenedSettings(const SettingsFileContent& content, bool namesModule)
{
    control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->setText(content.description);
    Dane_Podstawowe = content.block;
    applyFileView(Dane_Podstawowe, callNumbers);
    showCaption();
    if (namesModule) {
        Typ_Podpietego_Modulu = Dane_Podstawowe[kActivePanelByte];
        describeModule(ownText(OwnText::kSettingsFileFor, Teksty.Nr_Jezyka)); // not the module on the cable
    }
    RadioGroup1Click();
}

void TForm_Main::showFileError(const FileFailure& failure)
{
    MessageBox(fileFailureText(failure, Nazwa_Pliku, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconError);
}

} // namespace velinor
