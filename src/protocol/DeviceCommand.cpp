#include "protocol/DeviceCommand.h"

#include "link/CableLink.h"
#include "settings/BlockTransfers.h"
#include "settings/ModuleKinds.h"

namespace velinor {

DeviceCommand::DeviceCommand(CableLink& link) : link_(link) {}

DeviceCommand::~DeviceCommand()
{
    link_.Zamknij_USB();
}

FoundModule DeviceCommand::findModule(bool cableSeen)
{
    FoundModule found;
    if (!cableSeen)
        return found;
    if (progress_)
        progress_({CommandStep::kIdentifying, 0, 0});
    found.identification = D1_Otworz_transmisje(link_, cableSeen);
    const int code = found.identification.result;
    if (code == kCableNotOpened)
        found.search = ModuleSearch::kCableNotOpened;
    else if (code == 0)
        found.search = ModuleSearch::kNoSupportedModule;
    else if (code == kModuleWithoutPanel)
        found.search = ModuleSearch::kModuleWithoutPanel;
    else
        found.search = ModuleSearch::kFound;
    return found;
}

FoundModule DeviceCommand::findModule()
{
    switch (lookAtCable(link_)) {
    case CableState::kFree:
        return findModule(true);
    case CableState::kHeld:
        return {ModuleSearch::kCableHeld, {}};
    case CableState::kAbsent:
        break;
    }
    return {ModuleSearch::kNoCable, {}};
}

TransactionResult DeviceCommand::readBlock(BasicDataBlock& block)
{
    return TransactionResult(readSettingsBlock(link_, block, attemptsOf(CommandStep::kReading)));
}

BlockWrite DeviceCommand::writeBlock(const BasicDataBlock& block)
{
    return writeSettingsBlockTracked(link_, block, attemptsOf(CommandStep::kWriting));
}

ReadBack DeviceCommand::readBack(const BasicDataBlock& written, int moduleCode)
{
    ReadBack back;
    back.result = TransactionResult(readSettingsBlock(link_, back.block, attemptsOf(CommandStep::kReadingBack)));
    back.holdsWritten = back.result == kDone && differingButtons(back.block, written, moduleCode).empty();
    return back;
}

FactoryReset DeviceCommand::resetToFactorySettings()
{
    if (link_.Otworz_USB() != d2xx::FT_OK)
        return FactoryReset::kCableNotOpened;
    sendFactoryReset(link_);
    link_.Zamknij_USB();
    return FactoryReset::kSent;
}

AttemptReport DeviceCommand::attemptsOf(CommandStep step) const
{
    if (!progress_)
        return {};
    return [this, step](int attempt, int attempts) { progress_({step, attempt, attempts}); };
}

} // namespace velinor
