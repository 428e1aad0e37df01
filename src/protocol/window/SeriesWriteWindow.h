#pragma once

#include "settings/BasicDataBlock.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <map>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace velinor {

class CableLink;
class TextTable;
struct SeriesModule;
struct SeriesResult;

// Series programming in the window: the numbers the first module gets, the step, Start and Stop,
// and a table with a row per module. The core's series runs off the window's thread while the
// main window is locked; Stop is heard between transactions.
class SeriesWriteWindow : public QDialog {
    Q_OBJECT

public:
    // lockMainWindow: the main window's lock of the device commands, taken while the series runs.
    SeriesWriteWindow(CableLink& link, std::function<void(bool locked)> lockMainWindow, QWidget* parent);

    // The panel chosen on screen and the editor's device view for a module of each kind, taken
    // now: the series writes modules of that panel's kinds and no other.
    void prepare(int panel, const std::function<BasicDataBlock(int moduleCode)>& editorBlockFor, const TextTable& Teksty);

    bool running() const { return running_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void start();
    void stop();
    void addRow(const SeriesModule& module);
    QString numbersText(int moduleCode, const BasicDataBlock& block) const;
    void showEnd(const SeriesResult& result);
    void showRunning(bool running);

    CableLink& link_;
    std::function<void(bool)> lockMainWindow_;
    const TextTable* Teksty_ = nullptr;
    int panel_ = 0;
    std::map<int, BasicDataBlock> startBlocks_; // by module code
    bool running_ = false;
    bool closeAfterRun_ = false;
    std::atomic<bool> stopRequested_{false};

    QLabel* startNumbersLabel_;
    QLabel* startNumbers_;
    QLabel* stepLabel_;
    QSpinBox* step_;
    QPushButton* start_;
    QPushButton* stop_;
    QTableWidget* table_;
    QLabel* status_;
};

} // namespace velinor
