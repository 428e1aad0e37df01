// A Qt plugin that the start-up benchmark loads into the program it measures, and into the bare
// window beside it, with QT_QPA_GENERIC_PLUGINS: it writes one line to stderr when the window
// named Form_Main is first exposed (mapped under X, shown offscreen), with the monotonic clock's
// time, so both are timed the same way from outside.

#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

class ExposeWatch : public QObject {
public:
    ExposeWatch() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && isMainWindow(watched)) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(stderr, "exposed %lld\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    static bool isMainWindow(QObject* watched)
    {
        const auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window)
                return widget->objectName() == QLatin1String("Form_Main");
        return false;
    }
};

} // namespace

class ExposeWatchPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ExposeWatch.json")

public:
    QObject* create(const QString&, const QString&) override { return new ExposeWatch; }
};

#include "ExposeWatch.moc"
