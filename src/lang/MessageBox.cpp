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
