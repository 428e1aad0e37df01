#pragma once

#include <QStringList>

class QLayout;
class QPlainTextEdit;
class QPrintDialog;
class QPushButton;
class QTextEdit;
class QWidget;

namespace velinor {

// The pieces that the help and USB-cable windows are both built from.

// A read-only memo holding the lines, with a vertical scroll bar, in the memos' "Verdana".
QPlainTextEdit* memo(const char* name, const QStringList& lines, QWidget* window);

QPushButton* windowButton(const char* name, const QString& caption, QWidget* window);

// Lays the window out: the heading "Info", the two memos in one place (one of them is shown
// at a time), the window's own row if it has one, and the print and OK buttons at the
// bottom right.
void layOutTextWindow(QWidget* window, QPlainTextEdit* Memo1, QPlainTextEdit* Memo2, QLayout* ownRow,
                      QPushButton* Button_drukuj, QPushButton* Button1);

// The hidden rich-text control that printing goes through, set in the printout's font.
QTextEdit* printingRichEdit(int pointSize, QWidget* window);

// The window's print dialog, made at its first print: making one loads the printing libraries
// and asks the system for its printers, which takes seconds with network printers. The page
// range stays at 1 to 1, since the whole text is always printed.
QPrintDialog* memoPrintDialog(QWidget* window);

} // namespace velinor
