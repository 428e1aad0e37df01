#include "link/window/CableCheckWindow.h"

#include "lang/CableCheckTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velinor {

namespace {

constexpr int kIconSize = 48;

// A text of ours as HTML: its line breaks kept, a command on a line of its own in a fixed font
// so that it can be copied as it stands.
QString asHtml(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool command = line.startsWith(QLatin1String("sudo ")) || line.startsWith(QLatin1String("echo "));
        lines << (command ? QStringLiteral("<code>%1</code>").arg(line.toHtmlEscaped()) : line.toHtmlEscaped());
    }
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

CableCheckWindow::CableCheckWindow(QWidget* owner)
    : QDialog(owner), icon_(new QLabel(this)), text_(new QTextBrowser(this)), checkAgain_(new QPushButton(this)),
      close_(new QPushButton(this))
{
    setObjectName(QStringLiteral("CableCheckWindow"));
    text_->setObjectName(QStringLiteral("CableCheckText"));
    checkAgain_->setObjectName(QStringLiteral("CheckAgainButton"));
    close_->setObjectName(QStringLiteral("CloseButton"));
    icon_->setFixedSize(kIconSize, kIconSize);
    icon_->setAlignment(Qt::AlignTop);
    text_->setOpenLinks(false);
    text_->setFrameShape(QFrame::NoFrame);
    // The text on the window's own background, as a message box has it.
    text_->viewport()->setAutoFillBackground(false);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(icon_, 0, Qt::AlignTop);
    body->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(checkAgain_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(600, 340);

    checkAgain_->setDefault(true);
    connect(checkAgain_, &QPushButton::clicked, this, &CableCheckWindow::checkAgainClicked);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
}

void CableCheckWindow::showDiagnosis(const CableDiagnosis& diagnosis, int Nr_Jezyka)
{
    setWindowTitle(cableCheckText(CableCheckText::kCaption, Nr_Jezyka));
    checkAgain_->setText(cableCheckText(CableCheckText::kCheckAgain, Nr_Jezyka));
    close_->setText(cableCheckText(CableCheckText::kClose, Nr_Jezyka));
    const bool free = diagnosis.problem == CableProblem::kFree;
    icon_->setPixmap(style()
                         ->standardIcon(free ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning,
                                        nullptr, this)
                         .pixmap(kIconSize, kIconSize));
    text_->setHtml(QStringLiteral("<p style=\"font-size:large\"><b>%1</b></p><p>%2</p><p><b>%3</b><br>%4</p>")
                       .arg(cableSummary(diagnosis, Nr_Jezyka).toHtmlEscaped(), asHtml(cableDetail(diagnosis, Nr_Jezyka)),
                            cableCheckText(CableCheckText::kWhatToDo, Nr_Jezyka).toHtmlEscaped(),
                            asHtml(cableFix(diagnosis, Nr_Jezyka))));
}

} // namespace velinor
