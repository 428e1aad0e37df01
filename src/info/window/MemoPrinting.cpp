/*
 * Prints a memo's plain text by way of a rich-text edit, which holds it only for the duration of
 * the job. After the dialog is accepted, the document is cloned, laid out for the printer and
 * painted page by page.
 */
#include "info/window/MemoPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace velinor {

namespace {

// QTextDocument::print numbers the pages at their foot; the installers' printouts carry
// the text alone, so the pages are laid out and drawn here.
void printPages(const QTextDocument& text, QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer)) {
        qWarning().noquote() << "Mod Velinor: the printer" << printer->printerName() << "cannot print";
        return;
    }
    const std::unique_ptr<QTextDocument> pages(text.clone());
    // The layout must measure in the printer's pixels, the unit of the page size below.
    pages->documentLayout()->setPaintDevice(printer);
    const QSizeF pageSize = printer->pageRect(QPrinter::DevicePixel).size();
    pages->setPageSize(pageSize);
    for (int page = 0; page < pages->pageCount(); ++page) {
        // The painter starts on the first page, so a new one is needed only between pages.
        if (page > 0)
            printer->newPage();
        // The pages lie one below another in the document: at a height of 3000, page index 2
        // covers 6000 to 9000 and is shifted up by 6000.
        const QRectF shown(QPointF(0, page * pageSize.height()), pageSize);
        painter.save();
        painter.translate(0, -shown.top());
        pages->drawContents(&painter, shown);
        painter.restore();
    }
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        qWarning().noquote() << "Mod Velinor: printing on" << printer->printerName() << "failed";
}

} // namespace

void printMemo(QPrintDialog* PrintDialog1, QTextEdit* RichEdit1, const QPlainTextEdit* memo)
{
    if (PrintDialog1->exec() != QDialog::Accepted)
        return;
    RichEdit1->setPlainText(memo->toPlainText());
    QPrinter* printer = PrintDialog1->printer();
    printer->setDocName(QString());
    printPages(*RichEdit1->document(), printer);
    RichEdit1->clear();
}

} // namespace velinor
