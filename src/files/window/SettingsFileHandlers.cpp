// Writing and reading the settings file named by Nazwa_Pliku.
#include "main/window/FormMain.h"

#include "files/SettingsFileCodec.h"
#include "files/SettingsFileQuestions.h"
#include "files/SettingsFileStorage.h"
#include "lang/window/MessageBoxFlags.h"
#include "lang/OwnTexts.h"
#include "settings/BlockTransfers.h"

#include <QLineEdit>

namespace velinor {

bool TForm_Main::Zapis_danych_podstawowych_do_pliku()
{
    refreshFileView(callNumbers, Wybrany_Modul, Dane_Podstawowe);
    const QString description = control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->text();
    const QByteArray content = encodeSettingsFile({Kod_Urzadzenia, Wersja_Pliku}, {description, Dane_Podstawowe});

    if (const std::optional<FileFailure> failure = saveWholeFile(Nazwa_Pliku, content)) {
        showFileError(*failure);
        return false;
    }
    return true;
}

bool TForm_Main::Odczyt_danych_podstawowych_z_pliku()
{
    const FileStart fileStart = readFileStart(Nazwa_Pliku, kSettingsFileSize);
    if (fileStart.failure) {
        showFileError(*fileStart.failure);
        return false;
    }

    // What a short file lacks is empty: no description left over, every missing button off.
    const DecodedSettingsFile decoded = decodeSettingsFile({Kod_Urzadzenia, Wersja_Pliku}, fileStart.bytes, {});
    switch (decoded.verdict) {
    case SettingsFileVerdict::kNotSettingsFile:
        MessageBox(notSettingsFileText(Nazwa_Pliku, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsFileVerdict::kOtherDevice:
        MessageBox(Teksty.text(121), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsFileVerdict::kOtherVersion:
        MessageBox(Teksty.text(174), QString(), kButtonsOk | kIconWarning);
        return false;
    case SettingsFileVerdict::kAccepted:
        break;
    }
    const qsizetype size = fileStart.bytes.size();
    if (endsEarly(size)
        && MessageBox(shortSettingsFileQuestion(Nazwa_Pliku, size, Teksty.Nr_Jezyka), QString(),
                      kButtonsYesNo | kIconWarning)
               != kAnswerYes)
        return false;

    control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->setText(decoded.content.description);
    Dane_Podstawowe = decoded.content.block;
    applyFileView(Dane_Podstawowe, callNumbers);
    showCaption();
    // A file too short to name its module kind says nothing about a module.
    if (holdsModuleKind(size)) {
        Typ_Podpietego_Modulu = Dane_Podstawowe[kActivePanelByte];
        describeModule(ownText(OwnText::kSettingsFileFor, Teksty.Nr_Jezyka)); // not the module on the cable
    }
    RadioGroup1Click();
    return true;
}

void TForm_Main::showFileError(const FileFailure& failure)
{
    MessageBox(fileErrorText(failure.operation, Nazwa_Pliku, failure.reason), QString(), kButtonsOk | kIconError);
}

} // namespace velinor
