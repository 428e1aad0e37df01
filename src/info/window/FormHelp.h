#pragma once

#include <QDialog>

class QPlainTextEdit;
class QTextEdit;

namespace velinor {

class TextTable;

// The help window: the keypad reference of the Domira-P door panel, printable, with the
// address of the maker's login page. Shown modally.
class TForm_Help : public QDialog {
    Q_OBJECT

public:
    TForm_Help(QWidget* owner, const TextTable& Teksty, const QString& Adres_WWW_Logowania);

public slots:
    void Formshow();
    void Button1Click();
    void Button_drukujClick();
    void Label15Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TextTable& Teksty;
    const QString Adres_WWW_Logowania;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

} // namespace velinor
