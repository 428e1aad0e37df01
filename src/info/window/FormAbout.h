#pragma once

#include "info/MakerAddresses.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;

namespace velinor {

class TextTable;

// The about window: the maker's banner in Polish, English or German, links to the maker's
// web site, support site and mailbox, and an OK box. No frame of its own; shown modally.
class TAbout : public QDialog {
    Q_OBJECT

public:
    TAbout(QWidget* owner, const TextTable& Teksty, const MakerAddresses& addresses);

    // The banners lie on top of one another; Image3 is created last and so lies on top.
    QWidget* Image1 = nullptr; // Polish
    QWidget* Image2 = nullptr; // English
    QWidget* Image3 = nullptr; // German

public slots:
    void Button1Click();
    void Label6Click();
    void Label_wsparcieClick();
    void Label3Click();
    void GroupBox1MouseEnter();
    void GroupBox1MouseLeave();
    void LinkMouseEnter(QLabel* link);
    void LinkMouseLeave(QLabel* link);

protected:
    // Puts the version in the current language on every showing.
    void showEvent(QShowEvent* event) override;

private:
    void linkLabel(const char* name, const QString& caption, int top, void (TAbout::*click)());
    void createOkBox();
    void paintOkBox(const QColor& colour);

    const TextTable& Teksty;
    const MakerAddresses addresses;
    QFrame* Panel = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label_wersja = nullptr;
};

} // namespace velinor
