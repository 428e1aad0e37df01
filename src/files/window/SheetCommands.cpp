// The installation sheet of the chosen panel: printed through the print dialog, or saved as a
// PDF file in one step.
#include "main/window/FormMain.h"

#include "files/FileErrorText.h"
#include "files/InstallationSheet.h"
#include "files/window/SettingsFileDialog.h"
#include "files/window/SheetPainting.h"
#include "lang/FileStorage.h"
#include "lang/OwnTexts.h"
#include "lang/window/MessageBoxFlags.h"
#include "settings/BlockTransfers.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace velinor {

InstallationSheet TForm_Main::sheetNow() const
{
    BasicDataBlock block = Dane_Podstawowe;
    refreshFileView(callNumbers, Wybrany_Modul, block);
    const QString description = control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->text();
    return installationSheet({description, Wybrany_Modul, block, Nazwa_Pliku, QDate::currentDate()}, Teksty.Nr_Jezyka);
}

void TForm_Main::PrintSheetActionExecute()
{
    // Made only now: the printer list and the system's printing library cost start-up time.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintSheetDialog"));
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printInstallationSheet(printer, sheetNow()))
        MessageBox(ownText(OwnText::kSheetNotPrinted, Teksty.Nr_Jezyka).arg(printer.printerName()), QString(),
                   kButtonsOk | kIconError);
}

void TForm_Main::SheetPdfActionExecute()
{
    const InstallationSheet sheet = sheetNow();
    SettingsFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SheetPdfDialog"));
    dialog.setWindowTitle(ownText(OwnText::kSheetPdf, Teksty.Nr_Jezyka).remove(QChar(0x2026)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the window asks, in the program's language
    dialog.setNameFilter(ownText(OwnText::kSheetPdfFilter, Teksty.Nr_Jezyka));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Beside the settings file, under its name; the folder of the settings dialogs otherwise.
    if (Nazwa_Pliku.isEmpty()) {
        dialog.setDirectory(saveDialog()->directory());
        dialog.selectFile(sheet.title + QStringLiteral(".pdf"));
    } else {
        const QFileInfo settingsFile(Nazwa_Pliku);
        dialog.setDirectory(settingsFile.absolutePath());
        dialog.selectFile(settingsFile.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString chosen = dialog.chooseFile();
    if (chosen.isEmpty() || (QFileInfo::exists(chosen) && !overwriteConfirmed(chosen)))
        return;

    const QByteArray content = installationSheetPdf(sheet);
    std::optional<FileFailure> failure;
    if (content.isEmpty())
        failure = FileFailure{FileOperation::kCreate, QString()};
    else
        failure = replaceWholeFile(chosen, content);
    if (failure)
        MessageBox(fileFailureText(*failure, chosen, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconError);
}

} // namespace velinor
