#pragma once

#include <QDialog>

class QGroupBox;

namespace velinor {

class PageView;
class TextTable;

// The version-check window: the program's own version in the caption, and the page that
// the maker's update-check script gives for this program and the user's language. The main
// window lays it out for the group box it shows, and sets Tag to that box's number.
class TForm_Panel_Edycji : public QDialog {
    Q_OBJECT

public:
    TForm_Panel_Edycji(QWidget* owner, const TextTable& Teksty, const QString& Adres_Aktualizacji);

    int Tag = 0;

public slots:
    void FormShow();
    void Button_sprawdz_wersjeClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();

    const TextTable& Teksty;
    const QString Adres_Aktualizacji;
    QGroupBox* GroupBox10 = nullptr;
    PageView* WebBrowser1 = nullptr;
};

} // namespace velinor
