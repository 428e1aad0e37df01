// Writing and reading the settings file named by Nazwa_Pliku.
#include "files/window/FileCommandsView.h"

#include "files/FileErrorText.h"
#include "files/SettingsDocument.h"
#include "files/SettingsDocuments.h"
#include "files/SettingsFileCodec.h"
#include "files/SettingsFileQuestions.h"
#include "lang/FileStorage.h"
#include "lang/OwnTexts.h"
#include "lang/TextSlots.h"
#include "lang/window/MessageBoxFlags.h"
#include "main/window/MainFrame.h"
#include "protocol/window/DeviceCommandsView.h"
#include "settings/BlockTransfers.h"
#include "settings/window/ModuleEditorView.h"

#include <QLineEdit>

namespace velinor {

// Nazwa_Pliku must already name the target: the save commands set it before the call, and Save As
// puts the old name back on false. The unsaved mark and the recent list are left to the callers,
// which touch them only after true.
bool FileCommandsView::Zapis_danych_podstawowych_do_pliku()
{
    // Runs before the block is copied into the settings below, or the file would be written from a
    // block not yet refreshed from the call numbers. The document's own block is refreshed here,
    // so it stays refreshed even when the write then fails.
    refreshFileView(callNumbers_, document_.Wybrany_Modul, document_.Dane_Podstawowe);
    const QString description = frame_.control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->text();
    // A name ending in .json or .csv is saved as velinor and spreadsheets read it.
    const SettingsFormat format = formatForName(document_.Nazwa_Pliku).value_or(SettingsFormat::kSettingsFile);
    const SettingsFileContent settings{description, document_.Dane_Podstawowe};
    // Only the settings file format carries the device code and file version; "flat.json" is
    // encoded from the description and block alone. A name that formatForName does not recognise
    // falls back to the settings file format.
    const QByteArray content = format == SettingsFormat::kSettingsFile
                                   ? encodeSettingsFile({document_.Kod_Urzadzenia, document_.Wersja_Pliku}, settings)
                                   : encodeSettings(settings, format);

    if (const std::optional<FileFailure> failure = saveWholeFile(document_.Nazwa_Pliku, content)) {
        showFileError(*failure);
        return false;
    }
    return true;
}

// Each refusal returns before the document or the window is changed, so openSettingsFile only has
// to put the former name back. The refusal is also reported here, and callers add no message of
// their own.
bool FileCommandsView::Odczyt_danych_podstawowych_z_pliku()
{
    const TextTable& Teksty = frame_.texts();
    // The core's verdict, as velinor gets it. What a short file lacks is empty: no description
    // left over, every missing button off.
    const LoadedSettings loaded = loadSettings(document_.Nazwa_Pliku);
    switch (loaded.problem) {
    case SettingsLoadProblem::kCannotRead:
        showFileError(*loaded.failure);
        return false;
    case SettingsLoadProblem::kNotSettingsFile:
        frame_.MessageBox(notSettingsFileText(document_.Nazwa_Pliku, Teksty.Nr_Jezyka), QString(),
                          kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kOtherDevice:
        frame_.MessageBox(Teksty.text(TextSlot::kFileForOtherDevice), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kOtherVersion:
        frame_.MessageBox(Teksty.text(TextSlot::kOtherFileVersion), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kBadFields:
    case SettingsLoadProblem::kTooLarge:
        // A JSON or CSV file as velinor writes them, damaged.
        frame_.MessageBox(ownText(OwnText::kNoSettingsInFile, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsLoadProblem::kNone:
        break;
    }
    // JSON and CSV skip the short-file question, and the mark left by an earlier short file is
    // cleared so that it cannot outlive that file.
    if (loaded.format != SettingsFormat::kSettingsFile) {
        document_.shortFileOpened.clear();
        showOpenedSettings(loaded.content, true);
        return true;
    }
    // The bytes really present: a file short by 10 gives kSettingsFileSize - 10, and one with no
    // shortBy counts as full size.
    const qsizetype size = kSettingsFileSize - loaded.shortBy.value_or(0);
    const std::optional<qsizetype> shortSize = sizeNeedingWriteConfirmation(loaded);
    if (shortSize
        && frame_.MessageBox(shortSettingsFileQuestion(document_.Nazwa_Pliku, size, Teksty.Nr_Jezyka), QString(),
                             kButtonsYesNo | kIconWarning)
               != kAnswerYes)
        return false;
    // Name and size are set as a pair; a file that needed no question resets them to an empty name
    // and 0.
    document_.shortFileOpened = shortSize ? document_.Nazwa_Pliku : QString();
    document_.shortFileOpenedSize = shortSize.value_or(0);

    // A file too short to name its module kind says nothing about a module.
    showOpenedSettings(loaded.content, holdsModuleKind(size));
    return true;
}

// The new block has to be in the document before the steps after it, which read it from there.
// Filling the controls may count as an edit, so openSettingsFile clears the unsaved mark only
// after this returns.
void FileCommandsView::showOpenedSettings(const SettingsFileContent& content, bool namesModule)
{
    frame_.control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->setText(content.description);
    document_.Dane_Podstawowe = content.block;
    applyFileView(document_.Dane_Podstawowe, callNumbers_);
    showCaption();
    // Otherwise the module chosen before the file was opened stays chosen.
    if (namesModule) {
        devices_.showModuleOfFile(document_.Dane_Podstawowe[kActivePanelByte]);
    }
    editor_.RadioGroup1Click();
}

// Names the file through Nazwa_Pliku, so it has to run before a caller restores the former name.
void FileCommandsView::showFileError(const FileFailure& failure)
{
    frame_.MessageBox(fileFailureText(failure, document_.Nazwa_Pliku, frame_.texts().Nr_Jezyka), QString(),
                      kButtonsOk | kIconError);
}

} // namespace velinor
