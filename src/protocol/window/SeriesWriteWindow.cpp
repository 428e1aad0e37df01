/*
 * Runs a series write from a dialog and lists its outcome module by module. The caller first hands
 * over the panel, a start block for each module kind and the texts; the start button then runs the
 * workflow on a worker thread while this window's event loop goes on. The worker's progress and
 * finished modules come back through blocking calls, so widgets are touched on the window's thread
 * alone. Stopping is a shared flag that the link asks for, and a close during the run is put off
 * until the worker has ended and the link is closed.
 */
#include "protocol/window/SeriesWriteWindow.h"

#include "lang/OwnTexts.h"
#include "lang/TextTable.h"
#include "link/CableLink.h"
#include "protocol/CommandProgressText.h"
#include "protocol/SeriesWorkflow.h"
#include "protocol/WorkflowTexts.h"
#include "protocol/window/OffGuiThread.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelRows.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace velinor {

namespace {

// The header labels and the cells of each row are listed in this order, so a new column has to be
// added in all three places, before kColumnCount.
enum Column { kTimeColumn, kModuleColumn, kNumbersColumn, kOutcomeColumn, kColumnCount };

// The window's answer to a module of another kind than the panel: not written, as velinor
// without --yes; the row says why.
class PanelOnlyAnswers : public WorkflowQuestions {
public:
    bool writeOtherPanel(int, int) override { return false; }
};

// Returns the object it names, so a widget can be created, named and stored in one expression.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace

SeriesWriteWindow::SeriesWriteWindow(CableLink& link, std::function<void(bool)> lockMainWindow, QWidget* parent)
    : QDialog(parent), link_(link), lockMainWindow_(std::move(lockMainWindow))
{
    setObjectName(QStringLiteral("SeriesWriteWindow"));
    // As the active modal widget, this dialog gets its input past the filter in runOffGuiThread.
    // During a run its controls are therefore held back by showRunning, and Esc reaches reject().
    setModal(true);
    startNumbersLabel_ = new QLabel(this);
    startNumbers_ = named(new QLabel(this), "SeriesStartNumbers");
    startNumbers_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stepLabel_ = new QLabel(this);
    step_ = named(new QSpinBox(this), "SeriesStepSpinBox");
    step_->setRange(0, kHighestCallNumber);
    stepLabel_->setBuddy(step_);
    start_ = named(new QPushButton(this), "SeriesStartButton");
    stop_ = named(new QPushButton(this), "SeriesStopButton");
    table_ = named(new QTableWidget(0, kColumnCount, this), "SeriesTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->setVisible(false); // the outcome names each module's place in the series
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(kNumbersColumn, QHeaderView::ResizeToContents);
    status_ = named(new QLabel(this), "SeriesStatus");
    status_->setWordWrap(true);

    auto* settings = new QFormLayout;
    settings->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    settings->addRow(startNumbersLabel_, startNumbers_);
    settings->addRow(stepLabel_, step_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(buttons);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    resize(820, 420);

    connect(start_, &QPushButton::clicked, this, &SeriesWriteWindow::start);
    connect(stop_, &QPushButton::clicked, this, &SeriesWriteWindow::stop);
    // Sets the idle state of the buttons, so it has to come after they are created.
    showRunning(false);
}

void SeriesWriteWindow::prepare(int panel, const std::function<BasicDataBlock(int)>& editorBlockFor,
                                const TextTable& Teksty)
{
    // Only the address is kept: the table must outlive its use here, and start() relies on
    // prepare() having set it.
    Teksty_ = &Teksty;
    panel_ = panel;
    // The blocks are taken from the editor once, here, one per module kind, so a run does not go
    // back to the editor whichever kind turns up.
    startBlocks_.clear();
    for (const ModuleKind& kind : kModuleKinds)
        startBlocks_[kind.code] = editorBlockFor(kind.code);

    const int language = Teksty.Nr_Jezyka;
    setWindowTitle(ownText(OwnText::kSeriesCaption, language));
    startNumbersLabel_->setText(ownText(OwnText::kSeriesStartNumbers, language).arg(panelModels(panel)));
    // The 10-button panel's kinds share their numbers; any of its kinds shows them.
    const int shownKind = std::find_if(kModuleKinds.begin(), kModuleKinds.end(),
                                       [panel](const ModuleKind& kind) { return kind.panel == panel; })
                              ->code;
    startNumbers_->setText(numbersText(shownKind, startBlocks_[shownKind]));
    stepLabel_->setText(ownText(OwnText::kSeriesStep, language));
    start_->setText(ownText(OwnText::kSeriesStart, language));
    stop_->setText(ownText(OwnText::kSeriesStop, language));
    table_->setHorizontalHeaderLabels({ownText(OwnText::kSeriesTime, language), ownText(OwnText::kSeriesModule, language),
                                       ownText(OwnText::kSeriesNumbers, language),
                                       ownText(OwnText::kSeriesOutcome, language)});
}

void SeriesWriteWindow::start()
{
    table_->setRowCount(0);
    // Cleared before the link is given the stop request; a flag left from an earlier run would end
    // this one at once.
    stopRequested_ = false;
    showRunning(true);
    status_->setText(ownText(OwnText::kSeriesWaiting, Teksty_->Nr_Jezyka));
    lockMainWindow_(true);
    link_.setStopRequest([this] { return stopRequested_.load(); });

    // The request and the workflow refer to locals of this function. That holds because
    // runOffGuiThread returns only after the worker has ended.
    const std::map<int, BasicDataBlock> blocks = startBlocks_;
    const int language = Teksty_->Nr_Jezyka;
    SeriesRequest request{[&blocks](int moduleCode) { return blocks.at(moduleCode); }, panel_, step_->value(), true,
                          [this, language](const CommandProgress& progress) {
                              // The series identifies and reads each module on the cable over and
                              // over while it waits; only a write is worth the status line.
                              if (progress.step != CommandStep::kWriting && progress.step != CommandStep::kReadingBack)
                                  return;
                              const QString step = commandProgressText(progress, language);
                              // The text can be captured by reference, since the worker waits here
                              // until the label is set.
                              onWindowThread(this, [this, &step] { status_->setText(step); });
                          }};
    PanelOnlyAnswers answers;
    SeriesResult result;
    // The window's events are handled inside this call, so stop(), closeEvent() and addRow() run
    // while start() is still on the stack.
    runOffGuiThread(
        [&] {
            SeriesWorkflow series(link_, request, answers, [this](const SeriesModule& module) {
                onWindowThread(this, [this, &module] { addRow(module); });
            });
            result = series.run();
        },
        stop_);

    // The worker has ended by now, so the link is free to be closed, and that is done before the
    // main window is unlocked.
    link_.setStopRequest({});
    link_.Zamknij_USB();
    lockMainWindow_(false);
    showRunning(false);
    showEnd(result);
    // Comes after showRunning(false), or closeEvent() would refuse this close too. The exchange
    // resets the wish, so a later run of the same window does not close it.
    if (std::exchange(closeAfterRun_, false))
        close();
}

void SeriesWriteWindow::stop()
{
    // Only raises the flag; the run ends when the workflow heeds it. The button stays disabled
    // until the next run enables it.
    stopRequested_ = true;
    stop_->setEnabled(false);
}

void SeriesWriteWindow::addRow(const SeriesModule& module)
{
    const int row = table_->rowCount();
    table_->insertRow(row);
    const QString kind = QLatin1String(findModuleKind(module.moduleCode)->name);
    // A module of another kind got nothing: the numbers meant for it would mislead.
    const QStringList cells{module.time.toString(QStringLiteral("HH:mm:ss")), kind,
                            module.otherKind() ? QString() : numbersText(module.moduleCode, module.block),
                            sentenceText(seriesModuleLines(module, panel_, *Teksty_).lines)};
    for (int column = 0; column < kColumnCount; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // The tooltip gives the full text where the column is too narrow for it.
        item->setToolTip(cells[column]);
        table_->setItem(row, column, item);
    }
    table_->resizeColumnToContents(kTimeColumn);
    table_->resizeColumnToContents(kModuleColumn);
    table_->scrollToBottom();
    // The progress report left the last write step in the status line; the series now waits for
    // the next module.
    status_->setText(ownText(OwnText::kSeriesWaiting, Teksty_->Nr_Jezyka));
}

QString SeriesWriteWindow::numbersText(int moduleCode, const BasicDataBlock& block) const
{
    QStringList numbers;
    // Block entries are read by button number from 1, up to the kind's panel value: a panel of 10
    // takes entries 1 to 10.
    for (int button = 1; button <= findModuleKind(moduleCode)->panel; ++button)
        numbers.append(callNumberText(block[button], Teksty_->Nr_Jezyka));
    return numbers.join(QLatin1Char(' '));
}

void SeriesWriteWindow::showEnd(const SeriesResult& result)
{
    const int language = Teksty_->Nr_Jezyka;
    switch (result.end) {
    case SeriesEnd::kPast255:
        status_->setText(ownText(OwnText::kSeriesPast255, language).arg(result.written));
        return;
    case SeriesEnd::kStoppedInWrite:
        // A stop during a write tells first what became of that module, then the count written.
        status_->setText(sentenceText(stoppedOutcomeLines(result.stoppedOutcome, *Teksty_).lines) + QLatin1Char(' ')
                         + ownText(OwnText::kSeriesEnded, language).arg(result.written));
        return;
    case SeriesEnd::kStopped:
        break;
    }
    status_->setText(ownText(OwnText::kSeriesEnded, language).arg(result.written));
}

void SeriesWriteWindow::showRunning(bool running)
{
    // closeEvent() and reject() decide by this flag whether to close or to stop the series.
    running_ = running;
    step_->setEnabled(!running);
    start_->setEnabled(!running);
    stop_->setEnabled(running);
}

// Closed while the series runs, the window stops it and closes once it has ended.
void SeriesWriteWindow::closeEvent(QCloseEvent* event)
{
    if (!running_) {
        QDialog::closeEvent(event);
        return;
    }
    // Noted before stopping, and the event is refused: start() still uses this window and calls
    // close() itself once the run is over.
    closeAfterRun_ = true;
    stop();
    event->ignore();
}

// Esc stops a running series first, as the Stop button.
void SeriesWriteWindow::reject()
{
    // Unlike closing the window, this leaves closeAfterRun_ alone, so the dialog stays open with
    // its results and a second Esc after the end closes it.
    if (running_)
        stop();
    else
        QDialog::reject();
}

} // namespace velinor
