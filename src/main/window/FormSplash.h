#pragma once

#include <QWidget>

namespace velinor {

// The picture shown while the program starts: the Polish, English or German one by the
// language, on a white frame, on top of every window.
class TForm_Splash : public QWidget {
    Q_OBJECT

public:
    TForm_Splash(int Nr_Jezyka, QWidget* parent = nullptr);

    // The pictures lie on top of one another; Image3 is created last and so lies on top.
    QWidget* Image1 = nullptr; // English
    QWidget* Image2 = nullptr; // Polish
    QWidget* Image3 = nullptr; // German

private:
    void FormCreate(int Nr_Jezyka);
};

} // namespace velinor
