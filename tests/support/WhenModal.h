#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs a step on the next modal window of kind T that opens, once; the step answers or closes
// it. Modal windows run their own event loop, so the step is looked for from a timer, for as
// long as this object lives: a window that opens late on a loaded machine is still answered.
template <typename T>
class WhenModal {
public:
    bool seen = false;

    explicit WhenModal(std::function<void(T*)> step) : step_(std::move(step)) { waitForWindow(); }

private:
    void waitForWindow()
    {
        QTimer::singleShot(10, &context_, [this] {
            T* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!window) {
                waitForWindow();
                return;
            }
            seen = true;
            step_(window);
        });
    }

    QObject context_; // ends the waiting when this goes out of scope
    std::function<void(T*)> step_;
};
