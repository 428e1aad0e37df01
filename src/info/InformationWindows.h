#pragma once

#include <QDialog>

namespace velinor {

// The four windows that the program creates hidden at start and opens from the Info menu.
// Each is a dialog owned by the main window, so it stays centred on it and ends with it.

class TForm_Panel_Edycji : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Panel_Edycji(QWidget* owner);

private:
    void FormCreate();
};

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* owner);
};

class TForm_Help : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Help(QWidget* owner);
};

class TO_USB : public QDialog {
    Q_OBJECT
public:
    explicit TO_USB(QWidget* owner);
};

} // namespace velinor
