#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers every message box that opens while it lives, in order, and keeps what each showed.
// Yes/No boxes get the chosen answer, others their OK button.
class MessageBoxLog {
public:
    struct Shown {
        QString text;
        QMessageBox::Icon icon;
        QString title;
    };
    QList<Shown> boxes;

    explicit MessageBoxLog(QMessageBox::StandardButton yesNoAnswer = QMessageBox::No) : yesNoAnswer_(yesNoAnswer)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
        timer_.start(5);
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Shown& box : boxes)
            all.append(box.text);
        return all;
    }

    // Runs a step while the next box is open, before it is answered.
    void whileOpen(std::function<void()> step) { whileOpen_ = std::move(step); }

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Boxes of one caller reuse one address: a mark tells an answered box from a new one.
        if (!box || box->property("answeredByTest").toBool())
            return;
        box->setProperty("answeredByTest", true);
        boxes.append({box->text(), box->icon(), box->windowTitle()});
        if (whileOpen_)
            std::exchange(whileOpen_, nullptr)();
        QAbstractButton* answer = box->button(yesNoAnswer_);
        if (!answer)
            answer = box->button(QMessageBox::Ok);
        if (answer)
            answer->click();
        else
            box->close();
    }

    QMessageBox::StandardButton yesNoAnswer_;
    std::function<void()> whileOpen_;
    QTimer timer_;
};
