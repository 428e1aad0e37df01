#include "TtyDriver.h"

#include "CableSearch.h"

#include <cstdio>
#include <cstring>
#include <vector>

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

std::string reasonOf(const SerialPort::Opening& opening, const std::string& node)
{
    switch (opening.failure) {
    case OpenFailure::kMissing:
        return "the cable's port " + node + " is not there";
    case OpenFailure::kHeld:
        return "the cable at " + node + " is held by another program";
    case OpenFailure::kPermission:
        return "no permission to open " + node
               + ": install the udev rule that comes with the program, then plug the cable in again";
    case OpenFailure::kOther:
    case OpenFailure::kNone:
        break;
    }
    return "cannot open " + node + ": " + std::strerror(opening.error);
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

TtyDriver::OpenPort* TtyDriver::find(FT_HANDLE handle)
{
    const auto found = ports_.find(handleNumber(handle));
    return found == ports_.end() ? nullptr : &found->second;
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

// The first of the matching ports that opens; when none does, the first one's reason.
FT_STATUS TtyDriver::openFirstFree(const std::string& description, FT_HANDLE* handle)
{
    const SystemFolders folders = SystemFolders::fromEnvironment();
    const std::vector<std::string> nodes = findCableNodes(folders, description);
    if (nodes.empty()) {
        report_.failed("no cable \"" + description + "\" (USB vendor 0403) under " + folders.sysfs + "/class/tty");
        return d2xx::FT_DEVICE_NOT_FOUND;
    }
    SerialPort::Opening firstFailure;
    std::string firstNode;
    for (const std::string& node : nodes) {
        const SerialPort::Opening opening = SerialPort::open(node, system_);
        if (opening.port != nullptr) {
            report_.opened();
            std::unique_ptr<SerialPort> port(opening.port);
            restoreRts(*port);
            ports_[++lastHandle_] = OpenPort{std::move(port)};
            *handle = reinterpret_cast<FT_HANDLE>(lastHandle_);
            return d2xx::FT_OK;
        }
        if (firstNode.empty()) {
            firstFailure = opening;
            firstNode = node;
        }
    }
    report_.failed(reasonOf(firstFailure, firstNode));
    return statusOf(firstFailure.failure);
}

// The kernel raises RTS at every open; the program expects the level it drove last to hold,
// as it does on the chip maker's driver.
void TtyDriver::restoreRts(SerialPort& port)
{
    const auto level = rtsLevels_.find(port.node());
    if (level != rtsLevels_.end() && !port.driveRts(level->second))
        std::fprintf(stderr, "kesto-tty: cannot set RTS on %s back to %d\n", port.node().c_str(), level->second);
}

FT_STATUS TtyDriver::close(FT_HANDLE handle)
{
    std::lock_guard lock(mutex_);
    return ports_.erase(handleNumber(handle)) == 1 ? d2xx::FT_OK : d2xx::FT_INVALID_HANDLE;
}

FT_STATUS TtyDriver::read(FT_HANDLE handle, void* buffer, DWORD wanted, DWORD* got)
{
    std::lock_guard lock(mutex_);
    OpenPort* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    if (got == nullptr || (buffer == nullptr && wanted > 0))
        return d2xx::FT_INVALID_PARAMETER;
    std::size_t done = 0;
    const TransferEnd end = open->port->read(static_cast<std::uint8_t*>(buffer), wanted, open->readTimeoutMs, done);
    *got = static_cast<DWORD>(done);
    return statusOf(end);
}

FT_STATUS TtyDriver::write(FT_HANDLE handle, void* buffer, DWORD count, DWORD* written)
{
    std::lock_guard lock(mutex_);
    OpenPort* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    if (written == nullptr || (buffer == nullptr && count > 0))
        return d2xx::FT_INVALID_PARAMETER;
    std::size_t done = 0;
    const TransferEnd end = open->port->write(static_cast<const std::uint8_t*>(buffer), count, open->writeTimeoutMs, done);
    *written = static_cast<DWORD>(done);
    return statusOf(end);
}

FT_STATUS TtyDriver::setBaudRate(FT_HANDLE handle, ULONG baud)
{
    std::lock_guard lock(mutex_);
    OpenPort* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    return open->port->setBaudRate(baud) ? d2xx::FT_OK : d2xx::FT_INVALID_PARAMETER;
}

FT_STATUS TtyDriver::setTimeouts(FT_HANDLE handle, ULONG readMs, ULONG writeMs)
{
    std::lock_guard lock(mutex_);
    OpenPort* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    open->readTimeoutMs = readMs;
    open->writeTimeoutMs = writeMs;
    return d2xx::FT_OK;
}

FT_STATUS TtyDriver::driveRts(FT_HANDLE handle, bool level)
{
    std::lock_guard lock(mutex_);
    OpenPort* open = find(handle);
    if (open == nullptr)
        return d2xx::FT_INVALID_HANDLE;
    if (!open->port->driveRts(level))
        return d2xx::FT_IO_ERROR;
    rtsLevels_[open->port->node()] = level;
    return d2xx::FT_OK;
}

} // namespace velinor::tty
