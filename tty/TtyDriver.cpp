#include "TtyDriver.h"

#include "CableSearch.h"
#include "PortHolder.h"
#include "link/KestoTtyExport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velinor::tty {

namespace {

std::uintptr_t handleNumber(FT_HANDLE handle)
{
    return reinterpret_cast<std::uintptr_t>(handle);
}

FT_STATUS statusOf(OpenFailure failure)
{
    return failure == OpenFailure::kMissing ? d2xx::FT_DEVICE_NOT_FOUND : d2xx::FT_DEVICE_NOT_OPENED;
}

const char* kindOf(OpenFailure failure)
{
    switch (failure) {
    case OpenFailure::kMissing:
        return kFailureMissing;
    case OpenFailure::kHeld:
        return kFailureHeld;
    case OpenFailure::kPermission:
        return kFailurePermission;
    case OpenFailure::kOther:
    case OpenFailure::kNone:
        break;
    }
    return kFailureOther;
}

std::string reasonOf(OpenFailure failure, int error, const OpenFailureFacts& facts)
{
    const std::string& node = facts.node;
    switch (failure) {
    case OpenFailure::kMissing:
        return "the cable's port " + node + " is not there";
    case OpenFailure::kHeld:
        if (facts.holderPid != 0)
            return "the cable at " + node + " is held by another program (" + facts.holderName + ", process "
                   + std::to_string(facts.holderPid) + ")";
        return "the cable at " + node + " is held by another program";
    case OpenFailure::kPermission:
        return "no permission to open " + node
               + ": install the udev rule that comes with the program, then plug the cable in again";
    case OpenFailure::kOther:
    case OpenFailure::kNone:
        break;
    }
    return "cannot open " + node + ": " + std::strerror(error);
}

FT_STATUS statusOf(TransferEnd end)
{
    return end == TransferEnd::kLost ? d2xx::FT_IO_ERROR : d2xx::FT_OK;
}

} // namespace

TtyDriver& TtyDriver::instance()
{
    static TtyDriver driver(SystemCalls::kernel());
    return driver;
}

TtyDriver::Handle* TtyDriver::find(FT_HANDLE handle)
{
    const auto found = handles_.find(handleNumber(handle));
    return found == handles_.end() ? nullptr : &found->second;
}

// Null once the cable has gone from under the handle.
SerialPort* TtyDriver::portOf(FT_HANDLE handle, const Handle& open)
{
    const auto kept = kept_.find(open.node);
    return kept != kept_.end() && kept->second.user == handleNumber(handle) ? kept->second.port.get() : nullptr;
}

// A port that hung up or failed as a vanished device fails is closed at once, so that the
// cable's return opens it anew.
void TtyDriver::forgetIfLost(const Handle& open)
{
    const auto kept = kept_.find(open.node);
    if (kept != kept_.end() && kept->second.port->lost())
        kept_.erase(kept);
}

FT_STATUS TtyDriver::open(void* description, DWORD flags, FT_HANDLE* handle)
{
    if (description == nullptr || handle == nullptr)
        return d2xx::FT_INVALID_PARAMETER;
    if (flags != d2xx::FT_OPEN_BY_DESCRIPTION)
        return d2xx::FT_DEVICE_NOT_FOUND;
    std::lock_guard lock(mutex_);
    return openFirstFree(static_cast<const char*>(description), handle);
}

// The first of the matching ports that is free; when none is, the first one's reason.
FT_STATUS TtyDriver::openFirstFree(const std::string& description, FT_HANDLE* handle)
{
    const SystemFolders folders = SystemFolders::fromEnvironment();
    const FoundCables found = findCableNodes(folders, description);
    const std::vector<std::string>& nodes = found.nodes;
    closeIdlePortsGone(nodes);
    if (nodes.empty()) {
        if (found.error)
            report_.failed("cannot read " + found.ttyClass + ": " + found.error.message(),
                           {.kind = kFailureUnreadable, .node = found.ttyClass, .reason = found.error.message()});
        else
            report_.failed("no cable \"" + description + "\" (USB vendor 0403) under " + found.ttyClass,
                           {.kind = kFailureNoCable});
        return d2xx::FT_DEVICE_NOT_FOUND;
    }
    Claim firstFailure;
    std::string firstNode;
    for (const std::string& node : nodes) {
        const Claim claimed = claim(node);
        if (claimed.failure == OpenFailure::kNone) {
            report_.opened();
            handles_[++lastHandle_] = Handle{node};
            kept_[node].user = lastHandle_;
            *handle = reinterpret_cast<FT_HANDLE>(lastHandle_);
            return d2xx::FT_OK;
        }
        if (firstNode.empty()) {
            firstFailure = claimed;
            firstNode = node;
        }
    }
    const OpenFailureFacts facts = factsOf(firstFailure, firstNode);
    report_.failed(reasonOf(firstFailure.failure, firstFailure.error, facts), facts);
    return statusOf(firstFailure.failure);
}

// The holder of a held port is looked for when the port is first found held, not at every
// poll: a walk through /proc ten times a second would cost more than it tells.
OpenFailureFacts TtyDriver::factsOf(const Claim& failure, const std::string& node) const
{
    OpenFailureFacts facts{.kind = kindOf(failure.failure), .node = node, .reason = std::strerror(failure.error)};
    if (failure.failure != OpenFailure::kHeld)
        return facts;
    const OpenFailureFacts& last = report_.lastFacts();
    if (last.kind == facts.kind && last.node == node) {
        facts.holderPid = last.holderPid;
        facts.holderName = last.holderName;
    } else if (const std::optional<PortHolder> holder = findPortHolder(node)) {
        facts.holderPid = holder->pid;
        facts.holderName = holder->name;
    }
    return facts;
}

DWORD TtyDriver::lastOpenFailure(char* buffer, DWORD size)
{
    std::lock_guard lock(mutex_);
    const std::string text = report_.lastFactsText();
    if (buffer != nullptr && size > 0) {
        const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return static_cast<DWORD>(text.size());
}

// A kept port that no handle uses is closed when its cable has left sysfs or hung up (pulled,
// or replaced by another). One in use is left to its handle, whose transfers find the loss.
void TtyDriver::closeIdlePortsGone(const std::vector<std::string>& nodes)
{
    for (auto kept = kept_.begin(); kept != kept_.end();) {
        const bool listed = std::find(nodes.begin(), nodes.end(), kept->first) != nodes.end();
        if (kept->second.user == 0 && (!listed || !kept->second.port->stillThere()))
            kept = kept_.erase(kept);
        else
            ++kept;
    }
}

// The port of `node` for a new handle: the kept one, or one opened now and kept from then on.
TtyDriver::Claim TtyDriver::claim(const std::string& node)
{
    if (const auto kept = kept_.find(node); kept != kept_.end()) {
        if (kept->second.user != 0)
            return {OpenFailure::kHeld, EBUSY}; // another handle of ours has it
        // What the last command left unread would be gone after a fresh open.
        if (kept->second.port->discardInput())
            return {};
        kept_.erase(kept); // it failed as a lost port fails: try a fresh open
    }
    SerialPort::Opening opening = SerialPort::open(node, system_);
    if (opening.port == nullptr)
        return {opening.failure, opening.error};
    setLinesAfterOpen(*opening.port);
    kept_[node].port = std::move(opening.port);
    return {};
}

// The kernel raised RTS and DTR at the open. DTR goes down, as the cable has it on the chip
// maker's driver, which opens without touching the lines; RTS goes down too until the program
// drives it, and after a plug-in to where the program last drove it, the level the program
// goes on from.
void TtyDriver::setLinesAfterOpen(SerialPort& port)
{
    if (port.setLines(rtsLevel_.value_or(false)))
        return;
    // A port without modem lines (a pseudo-terminal) is told at the program's first RTS flip.
    if (const int error = errno; error != ENOTTY)
        std::fprintf(stderr, "kesto-tty: cannot set RTS and DTR on %s: %s\n", port.node().c_str(),
                     std::strerror(error));
}

FT_STATUS TtyDriver::close(FT_HANDLE handle)
{
    std::lock_guard lock(mutex_);
    const Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    if (const auto kept = kept_.find(open->node); kept != kept_.end() && kept->second.user == handleNumber(handle))
        kept->second.user = 0;
    handles_.erase(handleNumber(handle));
    return d2xx::FT_OK;
}

FT_STATUS TtyDriver::read(FT_HANDLE handle, void* buffer, DWORD wanted, DWORD* got)
{
    std::lock_guard lock(mutex_);
    const Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    if (got == nullptr || (buffer == nullptr && wanted > 0))
        return d2xx::FT_INVALID_PARAMETER;
    *got = 0;
    SerialPort* port = portOf(handle, *open);
    if (port == nullptr)
        return d2xx::FT_IO_ERROR;
    std::size_t done = 0;
    const TransferEnd end = port->read(static_cast<std::uint8_t*>(buffer), wanted, open->readTimeoutMs, done);
    *got = static_cast<DWORD>(done);
    forgetIfLost(*open);
    return statusOf(end);
}

FT_STATUS TtyDriver::queueStatus(FT_HANDLE handle, DWORD* queued)
{
    std::lock_guard lock(mutex_);
    const Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    if (queued == nullptr)
        return d2xx::FT_INVALID_PARAMETER;
    *queued = 0;
    SerialPort* port = portOf(handle, *open);
    if (port == nullptr)
        return d2xx::FT_IO_ERROR;
    std::size_t count = 0;
    const bool told = port->queuedInput(count);
    *queued = static_cast<DWORD>(count);
    forgetIfLost(*open);
    return told ? d2xx::FT_OK : d2xx::FT_IO_ERROR;
}

FT_STATUS TtyDriver::purge(FT_HANDLE handle, ULONG mask)
{
    std::lock_guard lock(mutex_);
    const Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    SerialPort* port = portOf(handle, *open);
    if (port == nullptr)
        return d2xx::FT_IO_ERROR;
    // Only the receive side is asked for; what the program wrote goes out as written.
    const bool purged = (mask & d2xx::FT_PURGE_RX) == 0 || port->discardInput();
    forgetIfLost(*open);
    return purged ? d2xx::FT_OK : d2xx::FT_IO_ERROR;
}

FT_STATUS TtyDriver::write(FT_HANDLE handle, void* buffer, DWORD count, DWORD* written)
{
    std::lock_guard lock(mutex_);
    const Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    if (written == nullptr || (buffer == nullptr && count > 0))
        return d2xx::FT_INVALID_PARAMETER;
    *written = 0;
    SerialPort* port = portOf(handle, *open);
    if (port == nullptr)
        return d2xx::FT_IO_ERROR;
    std::size_t done = 0;
    const TransferEnd end = port->write(static_cast<const std::uint8_t*>(buffer), count, open->writeTimeoutMs, done);
    *written = static_cast<DWORD>(done);
    forgetIfLost(*open);
    return statusOf(end);
}

FT_STATUS TtyDriver::setBaudRate(FT_HANDLE handle, ULONG baud)
{
    std::lock_guard lock(mutex_);
    const Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    SerialPort* port = portOf(handle, *open);
    if (port == nullptr)
        return d2xx::FT_IO_ERROR;
    const FT_STATUS status = port->setBaudRate(baud) ? d2xx::FT_OK
                             : port->lost()          ? d2xx::FT_IO_ERROR
                                                     : d2xx::FT_INVALID_PARAMETER;
    forgetIfLost(*open);
    return status;
}

FT_STATUS TtyDriver::setTimeouts(FT_HANDLE handle, ULONG readMs, ULONG writeMs)
{
    std::lock_guard lock(mutex_);
    Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    open->readTimeoutMs = readMs;
    open->writeTimeoutMs = writeMs;
    return d2xx::FT_OK;
}

FT_STATUS TtyDriver::driveRts(FT_HANDLE handle, bool level)
{
    std::lock_guard lock(mutex_);
    const Handle* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    // The program takes the line as driven even when this fails; a port opened later follows it.
    rtsLevel_ = level;
    SerialPort* port = portOf(handle, *open);
    if (port == nullptr)
        return d2xx::FT_IO_ERROR;
    const bool driven = port->driveRts(level);
    forgetIfLost(*open);
    return driven ? d2xx::FT_OK : d2xx::FT_IO_ERROR;
}

} // namespace velinor::tty
