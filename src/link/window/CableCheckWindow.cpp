#include "link/window/CableCheckWindow.h"

#include "lang/CableCheckTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace velinor {

namespace {

constexpr int kIconSize = 48;
constexpr int kWidth = 600;
constexpr int kGap = 16;     // between the icon and the text
constexpr int kMargins = 36; // the window's, left and right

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
    body->setSpacing(kGap);
    body->addWidget(icon_, 0, Qt::AlignTop);
    body->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(checkAgain_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargins / 2, 18, kMargins / 2, 14);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(kWidth, minimumSizeHint().height());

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
    const QString html =
        QStringLiteral("<p style=\"font-size:large\"><b>%1</b></p><p>%2</p><p><b>%3</b><br>%4</p>")
            .arg(cableSummary(diagnosis, Nr_Jezyka).toHtmlEscaped(), asHtml(cableDetail(diagnosis, Nr_Jezyka)),
                 cableCheckText(CableCheckText::kWhatToDo, Nr_Jezyka).toHtmlEscaped(), asHtml(cableFix(diagnosis, Nr_Jezyka)));
    text_->setHtml(html);
    // As tall as the text needs, so that no scroll bar hides the fix and no empty field stands
    // under it; measured on a copy, since the view lays its text out only once it is shown. A
    // window the user has sized stays as it is.
    if (!isVisible()) {
        QTextDocument measured;
        measured.setDefaultFont(text_->font());
        measured.setHtml(html);
        measured.setTextWidth(kWidth - kIconSize - kGap - kMargins);
        text_->setMinimumHeight(int(measured.size().height()) + 2 * text_->frameWidth() + 8);
        resize(kWidth, minimumSizeHint().height());
    }
}

} // namespace velinor
