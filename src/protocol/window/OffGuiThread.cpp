#include "protocol/window/OffGuiThread.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace velinor {

void runOffGuiThread(const std::function<void()>& step)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(step));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

} // namespace velinor
