#include "files/window/SettingsFileDrop.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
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

bool carriesFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

SettingsFileDrop::SettingsFileDrop(QWidget* window, std::function<void(const QString& path)> open)
    : QObject(window), window_(window), open_(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // A box that takes dropped text, the description among them, would take a file's path as its
    // text: files are the window's wherever they land.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
}

bool SettingsFileDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    // Text dragged onto a box goes on to the box.
    if (watched != window_ && !carriesFiles(drag->mimeData()))
        return false;
    const bool takesFiles = window_->findChild<QMenu*>(QStringLiteral("Plik"))->isEnabled();
    const QString file = takesFiles ? droppedFile(drag->mimeData()) : QString();
    if (file.isEmpty()) {
        drag->ignore();
        return true;
    }
    drag->acceptProposedAction();
    // After the drop has ended: the file's messages must not keep the other program's drag waiting.
    if (event->type() == QEvent::Drop)
        QTimer::singleShot(0, window_, [open = open_, file] { open(file); });
    return true;
}

} // namespace velinor
