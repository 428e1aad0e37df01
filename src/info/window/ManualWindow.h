#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace velinor {

class TextTable;

// The program's manual in the language of the program: headings as the menus, searchable
// (Ctrl+F, F3) and printable. It stays open beside the main window.
class ManualWindow : public QDialog {
    Q_OBJECT

public:
    ManualWindow(QWidget* owner, const TextTable& Teksty);

    // Puts the manual of the language now on into the window, with its captions.
    void showLanguage();
    // Marks the next place after the cursor that holds the text of the find box, from the top
    // again after the last; tells whether there is one.
    bool findNext();
    void print();

private:
    const TextTable& Teksty;
    QTextBrowser* ManualText = nullptr;
    QLineEdit* ManualFind = nullptr;
    QPushButton* ManualFindNext = nullptr;
    QPushButton* ManualPrint = nullptr;
    QPushButton* ManualClose = nullptr;
};

} // namespace velinor
