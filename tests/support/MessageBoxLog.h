#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Answers every message box that opens while it lives, in order, and keeps what each showed.
// Yes/No boxes get the chosen answer, others their OK button.
class MessageBoxLog {
public:
    // How the answer reaches the box: a call on its button, or a click that the window system
    // delivers to the box's window, as a user's click comes.
    enum class Answer { kOnButton, kThroughWindow };

    struct Shown {
        QString text;
        QMessageBox::Icon icon;
        QString title;
    };
    QList<Shown> boxes;
    // Clicks through the window that never reached their box, which was then answered on its button.
    int clicksLost = 0;

    explicit MessageBoxLog(QMessageBox::StandardButton yesNoAnswer = QMessageBox::No,
                           Answer answerWith = Answer::kOnButton)
        : yesNoAnswer_(yesNoAnswer), answerWith_(answerWith)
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
        if (answer && answerWith_ == Answer::kThroughWindow) {
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, answer->mapTo(box, answer->rect().center()));
            if (!box->isVisible())
                return;
            ++clicksLost;
        }
        if (answer)
            answer->click();
        else
            box->close();
    }

    QMessageBox::StandardButton yesNoAnswer_;
    Answer answerWith_;
    std::function<void()> whileOpen_;
    QTimer timer_;
};
