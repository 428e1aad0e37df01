#include "protocol/window/OffGuiThread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>

#include <memory>

namespace velinor {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool within(QObject* object, QWidget* widget)
{
    for (; object; object = object->parent()) {
        if (object == widget)
            return true;
    }
    return false;
}

// Lets through to the window only what may act while a workflow runs.
class CommandInput : public QObject {
public:
    explicit CommandInput(QWidget* cancelButton) : cancelButton_(cancelButton) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system hands input to a window first, which passes it on to the widget it is
        // for: it is judged there, where it is known whether a box or the cancel button gets it.
        if (!isUserInput(event->type()) || watched->isWindowType())
            return false;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && within(watched, modal))
            return false;
        if (within(watched, cancelButton_))
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (auto* button = qobject_cast<QAbstractButton*>(cancelButton_))
                button->click();
        }
        return true;
    }

private:
    QWidget* cancelButton_;
};

} // namespace

void runOffGuiThread(const std::function<void()>& step, QWidget* cancelButton)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(step));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    CommandInput input(cancelButton);
    qApp->installEventFilter(&input);
    worker->start();
    loop.exec();
    worker->wait();
    qApp->removeEventFilter(&input);
}

} // namespace velinor
