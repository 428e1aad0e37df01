#pragma once

class QPlainTextEdit;
class QPrintDialog;
class QTextEdit;

namespace velinor {

// The print button of the help and USB windows: the user chooses a printer in PrintDialog1,
// the memo's lines go into the hidden RichEdit1 and from there to paper, wrapped to the page
// and on as many pages as they need, and RichEdit1 is emptied again. A cancelled dialog
// prints nothing.
void printMemo(QPrintDialog* PrintDialog1, QTextEdit* RichEdit1, const QPlainTextEdit* memo);

} // namespace velinor
