/*
 * Looks every 50 ms for an active modal widget, notes its text on a line of its own and closes it.
 */
#include "ModalWatch.h"

#include <QApplication>
#include <QMessageBox>

namespace velinor::bench {

namespace {
constexpr int kLookEveryMs = 50;
}

ModalWatch::ModalWatch()
{
    connect(&timer_, &QTimer::timeout, this, &ModalWatch::look);
    timer_.start(kLookEveryMs);
}

void ModalWatch::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    // A window that is no message box is noted by its title.
    seen_ += (box ? box->text() : modal->windowTitle()) + QLatin1Char('\n');
    modal->close();
}

} // namespace velinor::bench
