#include "main/FormMain.h"

#include "lang/MessageBoxFlags.h"

#include <QMessageBox>
#include <QPushButton>

namespace velinor {

namespace {

QMessageBox::Icon iconFor(int flags)
{
    switch (flags & kIconMask) {
    case kIconError:
        return QMessageBox::Critical;
    case kIconQuestion:
        return QMessageBox::Question;
    case kIconWarning:
        return QMessageBox::Warning;
    case kIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// While a box waits for the user the splash, which stays above every window, steps aside so
// that the box is not hidden under it. It comes back once the box is answered, unless its fade
// has run meanwhile, which clears the window's pointer to it.
class WaitingForAnswer {
public:
    explicit WaitingForAnswer(const QPointer<TForm_Splash>& splash)
        : splash_(splash), splashHidden_(splash && splash->isVisible())
    {
        if (splashHidden_)
            splash_->hide();
    }

    ~WaitingForAnswer()
    {
        if (splashHidden_ && splash_) {
            splash_->show();
            splash_->raise();
        }
    }

    WaitingForAnswer(const WaitingForAnswer&) = delete;
    WaitingForAnswer& operator=(const WaitingForAnswer&) = delete;

private:
    const QPointer<TForm_Splash>& splash_;
    const bool splashHidden_;
};

} // namespace

int TForm_Main::MessageBox(const QString& messText, const QString& messCaption, int messFlags)
{
    QMessageBox box(iconFor(messFlags), messCaption.isEmpty() ? Tytul_programu : messCaption, messText,
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    // As on Windows, the first button is the default one.
    if ((messFlags & kButtonsMask) == kButtonsYesNo) {
        box.setDefaultButton(box.addButton(QMessageBox::Yes));
        box.setEscapeButton(box.addButton(QMessageBox::No));
    } else {
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
    }
    const WaitingForAnswer waiting(Form_Splash);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return kAnswerYes;
    case QMessageBox::No:
        return kAnswerNo;
    default:
        return kAnswerOk;
    }
}

} // namespace velinor
