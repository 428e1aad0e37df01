// The installation sheet of the chosen panel: printed through the print dialog, or saved as a
// PDF file in one step.
#include "files/window/FileCommandsView.h"

#include "files/FileErrorText.h"
#include "files/InstallationSheet.h"
#include "files/SettingsDocument.h"
#include "files/window/SettingsFileDialog.h"
#include "files/window/SheetPainting.h"
#include "lang/FileStorage.h"
#include "lang/OwnTexts.h"
#include "lang/window/MessageBoxFlags.h"
#include "main/window/MainFrame.h"
#include "settings/BlockTransfers.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace velinor {

// Refreshes a copy of the block, so making a sheet leaves the document as it was. The description
// comes straight from its edit box, so the sheet shows what is on screen, saved or not.
InstallationSheet FileCommandsView::sheetNow() const
{
    BasicDataBlock block = document_.Dane_Podstawowe;
    refreshFileView(callNumbers_, document_.Wybrany_Modul, block);
    const QString description = frame_.control<QLineEdit>(QStringLiteral("Edit_Krotki_opis"))->text();
    return installationSheet({description, document_.Wybrany_Modul, block, document_.Nazwa_Pliku, QDate::currentDate()},
                             frame_.texts().Nr_Jezyka);
}

void FileCommandsView::PrintSheetActionExecute()
{
    // Made only now: the printer list and the system's printing library cost start-up time.
    QPrinter printer(QPrinter::HighResolution);
    // The dialog writes the user's choices into this printer, the same object the sheet is then
    // painted on.
    QPrintDialog dialog(&printer, frame_.frameWindow());
    dialog.setObjectName(QStringLiteral("PrintSheetDialog"));
    // The sheet is painted as a single page, so page 1 is the whole range on offer.
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The sheet is gathered only after the dialog was accepted; a cancelled print gathers nothing.
    if (!printInstallationSheet(printer, sheetNow()))
        frame_.MessageBox(ownText(OwnText::kSheetNotPrinted, frame_.texts().Nr_Jezyka).arg(printer.printerName()),
                          QString(), kButtonsOk | kIconError);
}

// The sheet is gathered once, before the dialog, and that one snapshot gives both the proposed
// name and the PDF's content. Nothing is written until a name is chosen and, for an existing file,
// the overwrite is confirmed.
void FileCommandsView::SheetPdfActionExecute()
{
    const TextTable& Teksty = frame_.texts();
    const InstallationSheet sheet = sheetNow();
    SettingsFileDialog dialog(frame_.frameWindow());
    dialog.setObjectName(QStringLiteral("SheetPdfDialog"));
    // U+2026 is the ellipsis character, which the dialog's title goes without.
    dialog.setWindowTitle(ownText(OwnText::kSheetPdf, Teksty.Nr_Jezyka).remove(QChar(0x2026)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the window asks, in the program's language
    dialog.setNameFilter(ownText(OwnText::kSheetPdfFilter, Teksty.Nr_Jezyka));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Beside the settings file, under its name; the folder of the settings dialogs otherwise.
    if (document_.Nazwa_Pliku.isEmpty()) {
        // saveDialog() makes the settings dialog if it was not used yet, so there is a folder to
        // take even on the first call.
        dialog.setDirectory(saveDialog()->directory());
        dialog.selectFile(sheet.title + QStringLiteral(".pdf"));
    } else {
        const QFileInfo settingsFile(document_.Nazwa_Pliku);
        dialog.setDirectory(settingsFile.absolutePath());
        // Only the last suffix is dropped: "flat.2.json" proposes "flat.2.pdf".
        dialog.selectFile(settingsFile.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString chosen = dialog.chooseFile();
    if (chosen.isEmpty() || (QFileInfo::exists(chosen) && !overwriteConfirmed(chosen)))
        return;

    const QByteArray content = installationSheetPdf(sheet);
    std::optional<FileFailure> failure;
    // Empty content means the sheet could not be painted. It is reported as a failed creation with
    // no further reason, and the chosen file is left untouched.
    if (content.isEmpty())
        failure = FileFailure{FileOperation::kCreate, QString()};
    else
        failure = replaceWholeFile(chosen, content);
    if (failure)
        frame_.MessageBox(fileFailureText(*failure, chosen, Teksty.Nr_Jezyka), QString(), kButtonsOk | kIconError);
}

} // namespace velinor
