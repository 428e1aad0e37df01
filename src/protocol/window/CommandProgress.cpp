// The status line while a step of a device command runs off the window's thread.
#include "protocol/window/DeviceCommandsView.h"

#include "lang/OwnTexts.h"
#include "main/window/MainFrame.h"
#include "protocol/CommandProgressText.h"
#include "protocol/window/OffGuiThread.h"

#include <QLabel>
#include <QPushButton>

namespace velinor {

// The command tells its steps on the worker thread; the status line is set on the window's.
void DeviceCommandsView::showProgressOf(DeviceCommand& command)
{
    command.setProgressReport([this](const CommandProgress& progress) {
        QMetaObject::invokeMethod(this, [this, progress] { showCommandProgress(progress); }, Qt::QueuedConnection);
    });
}

void DeviceCommandsView::showCommandProgress(const CommandProgress& progress)
{
    frame_.control<QLabel>(QStringLiteral("Label2_statusbar1"))
        ->setText(commandProgressText(progress, frame_.texts().Nr_Jezyka));
}

// The status line says what the step does while it runs, and what it said before once it ends.
void DeviceCommandsView::runCommandStep(const std::function<void()>& step)
{
    auto* status = frame_.control<QLabel>(QStringLiteral("Label2_statusbar1"));
    const QString shown = status->text();
    runOffGuiThread(step, frame_.control<QPushButton>(QStringLiteral("CancelCommandButton")));
    status->setText(shown);
}

// Shown only while a device command runs: its click, or Esc, asks the workflow to stop at the
// next point where it safely can.
void DeviceCommandsView::showCancelButton(bool shown)
{
    auto* button = frame_.control<QPushButton>(QStringLiteral("CancelCommandButton"));
    button->setText(ownText(OwnText::kCancelCommand, frame_.texts().Nr_Jezyka));
    button->setEnabled(shown);
    button->setVisible(shown);
}

} // namespace velinor
