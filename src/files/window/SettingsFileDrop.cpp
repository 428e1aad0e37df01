#include "files/window/SettingsFileDrop.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace velinor {

namespace {

// The one local file a drop carries, or nothing.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

SettingsFileDrop::SettingsFileDrop(QWidget* window, std::function<void(const QString& path)> open)
    : QObject(window), window_(window), open_(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool SettingsFileDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    const bool takesFiles = window_->findChild<QMenu*>(QStringLiteral("Plik"))->isEnabled();
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (takesFiles && !droppedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = droppedFile(drop->mimeData());
        if (!takesFiles || file.isEmpty())
            return false;
        drop->acceptProposedAction();
        // After the drop has ended: the file's messages must not keep the other program's drag waiting.
        QTimer::singleShot(0, window_, [open = open_, file] { open(file); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace velinor
