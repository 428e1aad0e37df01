#pragma once

#include "Console.h"

#include "files/SettingsFileCodec.h"
#include "protocol/ModuleWorkflow.h"

#include <optional>

namespace velinor::cli {

// The write of a file's content: the module's panel of it, the file's active panel as the one
// chosen, read back unless told not to.
WriteRequest writeRequest(const SettingsFileContent& content, bool verify);

// velinor's answers between the steps of a write, from its options: a module of another kind
// than the file's active panel is written only with --yes; the backup, when asked for, is saved
// from the read before the write, and nothing is written without it.
class WriteAnswers : public WorkflowQuestions {
public:
    WriteAnswers(const Console& console, bool otherPanelAllowed, QString backup = {});

    void moduleFound(const FoundModule& found) override;
    bool writeOtherPanel(int moduleCode, int chosenPanel) override;
    bool beforeWrite(int moduleCode, const BasicDataBlock& held, bool heldKnown) override;

    // The exit code of a refusal already told, when the answers ended the workflow.
    std::optional<ExitCode> failure() const { return failure_; }

private:
    const Console& console_;
    bool otherPanelAllowed_;
    QString backup_;
    std::optional<ExitCode> failure_;
};

} // namespace velinor::cli
