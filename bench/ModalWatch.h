#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace velinor::bench {

// Closes any modal window that opens while it lives and keeps what it said, so that a start-up
// message box cannot hang an unattended run. Modal windows run their own event loop, so it
// looks from a timer.
class ModalWatch : public QObject {
public:
    ModalWatch();

    // What the modal windows said, empty when none opened.
    const QString& seen() const { return seen_; }

private:
    void look();

    QTimer timer_;
    QString seen_;
};

} // namespace velinor::bench
