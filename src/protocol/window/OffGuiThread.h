#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <type_traits>

class QWidget;

namespace velinor {

// Runs one device workflow on a thread of its own and returns when it has ended. The calling
// thread goes on repainting the window and running its timers and queued calls meanwhile. User
// input reaches only the cancel button, Esc (which acts as that button) and the message boxes
// the workflow opens through the window; the rest is dropped, as the window is locked. The
// workflow alone uses the link while it runs.
void runOffGuiThread(const std::function<void()>& step, QWidget* cancelButton = nullptr);

// Runs a call on the window's thread from the workflow's thread, and waits for its result: the
// workflow's questions and the editor's numbers are the window's.
template <typename Call>
auto onWindowThread(QObject* window, Call call)
{
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(window, call, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(window, call, Qt::BlockingQueuedConnection, &result);
        return result;
    }
}

} // namespace velinor
