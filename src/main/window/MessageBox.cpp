#include "main/window/FormMain.h"

#include "lang/OwnTexts.h"
#include "lang/window/MessageBoxFlags.h"

#include <QApplication>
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

// While a box waits for the user: the splash, which stays above every window, steps aside so
// that the box is not hidden under it, and a busy cursor gives way to the arrow. Both come
// back once the box is answered; the splash only if its fade has not run meanwhile, which
// clears the window's pointer to it.
class WaitingForAnswer {
public:
    explicit WaitingForAnswer(const QPointer<TForm_Splash>& splash)
        : splash_(splash), splashHidden_(splash && splash->isVisible()), arrowShown_(QApplication::overrideCursor())
    {
        if (splashHidden_)
            splash_->hide();
        if (arrowShown_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }

    ~WaitingForAnswer()
    {
        if (arrowShown_)
            QApplication::restoreOverrideCursor();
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
    const bool arrowShown_;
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
    } else if ((messFlags & kButtonsMask) == kButtonsSaveDiscardCancel) {
        box.setDefaultButton(box.addButton(QMessageBox::Save));
        box.addButton(QMessageBox::Discard);
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        box.button(QMessageBox::Save)->setText(ownText(OwnText::kSaveButton, Teksty.Nr_Jezyka));
        box.button(QMessageBox::Discard)->setText(ownText(OwnText::kDiscardButton, Teksty.Nr_Jezyka));
        box.button(QMessageBox::Cancel)->setText(ownText(OwnText::kCancelButton, Teksty.Nr_Jezyka));
    } else {
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
    }
    const WaitingForAnswer waiting(Form_Splash);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
    case QMessageBox::Save:
        return kAnswerYes;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return kAnswerNo;
    case QMessageBox::Cancel:
        return kAnswerCancel;
    default:
        return kAnswerOk;
    }
}

} // namespace velinor
