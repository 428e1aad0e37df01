/*
 * Runs one command against the module on the cable: findModule opens the link and identifies the
 * module, after which blocks are read, written and read back over that open link. The destructor
 * closes it, so the object must live as long as the command. Transfers go through the block
 * commands, which retry, and each attempt is passed on to the progress report, if one is set.
 */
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
    // The default result already says kNoCable, and the link is left untouched.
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
    return readBlock(block, CommandStep::kReading);
}

BlockWrite DeviceCommand::writeBlock(const BasicDataBlock& block)
{
    return writeSettingsBlockTracked(link_, block, attemptsOf(CommandStep::kWriting));
}

ReadBack DeviceCommand::readBack(const BasicDataBlock& written)
{
    ReadBack back;
    back.result = readBlock(back.block, CommandStep::kReadingBack);
    back.holdsWritten = back.result == kDone && sameDeviceView(back.block, written);
    // A match is believed at the first read; a failed read also ends here, with its own result.
    if (back.result != kDone || back.holdsWritten)
        return back;
    // The module's replies carry no check byte, so a byte changed on the way would pass for a
    // block other than the one written: such a block counts only once a second read agrees,
    // or a third one sides with one of the two.
    ReadBack second;
    second.result = readBlock(second.block, CommandStep::kReadingBack);
    if (second.result == kDone && sameDeviceView(second.block, back.block))
        return back;
    ReadBack third;
    third.result = readBlock(third.block, CommandStep::kReadingBack);
    // With reads A, B, A the third sides with the first; with A, failed, B nothing agrees, as a
    // failed second read has no say.
    const bool sides = third.result == kDone
                       && (sameDeviceView(third.block, back.block)
                           || (second.result == kDone && sameDeviceView(third.block, second.block)));
    // The default ReadBack carries kNoValidReply, so the caller treats the content as unread.
    if (!sides)
        return {};
    // Compared anew, as the third read may side with a second one that did match the written
    // block.
    third.holdsWritten = sameDeviceView(third.block, written);
    return third;
}

TransactionResult DeviceCommand::readBlock(BasicDataBlock& block, CommandStep step)
{
    return TransactionResult(readSettingsBlock(link_, block, attemptsOf(step)));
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
    // An empty report makes the block commands skip the call.
    if (!progress_)
        return {};
    return [this, step](int attempt, int attempts) { progress_({step, attempt, attempts}); };
}

} // namespace velinor
