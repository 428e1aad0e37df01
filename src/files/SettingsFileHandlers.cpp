// Writing and reading the settings file named by Nazwa_Pliku.
#include "main/FormMain.h"

#include "files/FileErrorText.h"
#include "lang/MessageBoxFlags.h"
#include "settings/BlockTransfers.h"

#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

namespace velinor {

namespace {

// The system may take only part of a write when the disk fills up; asking again for the
// rest brings out its reason instead of leaving a short file.
bool writeAll(QSaveFile& file, const QByteArray& content)
{
    qint64 done = 0;
    while (done < content.size()) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool TForm_Main::Zapis_danych_podstawowych_do_pliku()
{
    refreshFileView(callNumbers, Wybrany_Modul, Dane_Podstawowe);
    const QString description = control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->text();
    const QByteArray content = encodeSettingsFile({Kod_Urzadzenia, Wersja_Pliku}, {description, Dane_Podstawowe});

    // The old file is replaced only by a complete new one. Unbuffered, so that a short
    // write shows here and not in a flush whose failure the commit would miss.
    QSaveFile file(Nazwa_Pliku);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        showFileError(FileOperation::kCreate, file.errorString());
        return false;
    }
    if (!writeAll(file, content) || !file.commit()) {
        showFileError(FileOperation::kWrite, file.errorString());
        return false;
    }
    return true;
}

void TForm_Main::Odczyt_danych_podstawowych_z_pliku()
{
    QFile file(Nazwa_Pliku);
    if (!file.open(QIODevice::ReadOnly)) {
        showFileError(FileOperation::kOpen, file.errorString());
        return;
    }
    const QByteArray fileStart = file.read(kSettingsFileSize);
    if (file.error() != QFileDevice::NoError) {
        showFileError(FileOperation::kOpen, file.errorString());
        return;
    }

    auto* description = control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"));
    const DecodedSettingsFile decoded =
        decodeSettingsFile({Kod_Urzadzenia, Wersja_Pliku}, fileStart, {description->text(), Dane_Podstawowe});
    switch (decoded.verdict) {
    case SettingsFileVerdict::kOtherDevice:
        MessageBox(Teksty.text(121), QString(), kButtonsOk | kIconWarning);
        return;
    case SettingsFileVerdict::kOtherVersion:
        MessageBox(Teksty.text(174), QString(), kButtonsOk | kIconWarning);
        return;
    case SettingsFileVerdict::kAccepted:
        break;
    }

    description->setText(decoded.content.description);
    Dane_Podstawowe = decoded.content.block;
    applyFileView(Dane_Podstawowe, callNumbers);
    showFileInCaption();
    Typ_Podpietego_Modulu = Dane_Podstawowe[kActivePanelByte];
    D1_Opisz_wersje();
    RadioGroup1Click();
}

void TForm_Main::showFileError(FileOperation operation, const QString& reason)
{
    MessageBox(fileErrorText(operation, Nazwa_Pliku, reason), QString(), kButtonsOk | kIconError);
}

} // namespace velinor
