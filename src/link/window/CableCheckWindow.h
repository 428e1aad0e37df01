#pragma once

#include "link/CableDiagnosis.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace velinor {

// The cable check: what stands in the way of the cable, why, and what to do, with a button
// that looks again. Opened from the lamp and from the Info menu; it stays open beside the main
// window and follows each new diagnosis.
class CableCheckWindow : public QDialog {
    Q_OBJECT

public:
    explicit CableCheckWindow(QWidget* owner);

    void showDiagnosis(const CableDiagnosis& diagnosis, int Nr_Jezyka);

signals:
    void checkAgainClicked();

private:
    QLabel* icon_;
    QTextBrowser* text_;
    QPushButton* checkAgain_;
    QPushButton* close_;
};

} // namespace velinor
