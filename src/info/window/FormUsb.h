#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace velinor {

class TextTable;

// The USB-cable window: how to install the cable's driver and connect a device, in Polish
// or English, printable. It stays open beside the main window.
class TO_USB : public QDialog {
    Q_OBJECT

public:
    TO_USB(QWidget* owner, const TextTable& Teksty);

public slots:
    void Formshow();
    void Button1Click();
    void Button_drukujClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TextTable& Teksty;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* Button_drukuj = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

} // namespace velinor
