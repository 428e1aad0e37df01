#include "CableSearch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace velinor::tty {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFtdiVendor = "0403";
constexpr const char* kUsbSerialPrefix = "ttyUSB";

// A sysfs attribute without its trailing newline; nothing when it cannot be read.
std::optional<std::string> attribute(const fs::path& file)
{
    std::ifstream in(file);
    std::string value;
    if (!in || !std::getline(in, value))
        return std::nullopt;
    return value;
}

// The port's USB device: the first folder above the tty that has an idVendor. The kernel
// links class/tty/ttyUSBn to devices/.../<usb device>/<interface>/ttyUSBn/tty/ttyUSBn. A
// folder that cannot be read ends the search: what lies above it says nothing of this port.
std::optional<fs::path> usbDeviceAbove(const fs::path& ttyFolder, const fs::path& sysfs)
{
    std::error_code devicesError;
    const fs::path devices = fs::weakly_canonical(sysfs / "devices", devicesError);
    for (fs::path folder = ttyFolder.parent_path(); folder.has_relative_path() && folder != devices;
         folder = folder.parent_path()) {
        std::error_code error;
        const bool hasVendor = fs::exists(folder / "idVendor", error);
        if (error)
            return std::nullopt;
        if (hasVendor)
            return folder;
    }
    return std::nullopt;
}

bool isOurCable(const fs::path& usbDevice, const std::string& product)
{
    return attribute(usbDevice / "idVendor") == kFtdiVendor && attribute(usbDevice / "product") == product;
}

long portNumber(const std::string& name)
{
    return std::strtol(name.c_str() + std::char_traits<char>::length(kUsbSerialPrefix), nullptr, 10);
}

} // namespace

SystemFolders SystemFolders::fromEnvironment()
{
    SystemFolders folders;
    if (const char* sysfs = std::getenv("KESTO_TTY_SYSFS"); sysfs && *sysfs)
        folders.sysfs = sysfs;
    if (const char* dev = std::getenv("KESTO_TTY_DEV"); dev && *dev)
        folders.dev = dev;
    return folders;
}

FoundCables findCableNodes(const SystemFolders& folders, const std::string& product)
{
    // Only the error_code forms: this runs inside a C call of the driver, where an exception
    // would end the program.
    FoundCables found;
    found.ttyClass = (fs::path(folders.sysfs) / "class" / "tty").string();
    std::vector<std::string> names;
    for (fs::directory_iterator entry(found.ttyClass, found.error), end; !found.error && entry != end;
         entry.increment(found.error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(kUsbSerialPrefix, 0) != 0)
            continue;
        std::error_code error;
        const fs::path ttyFolder = fs::canonical(entry->path(), error);
        if (error)
            continue; // a port that went away while we looked, or one we may not look into
        const std::optional<fs::path> usbDevice = usbDeviceAbove(ttyFolder, folders.sysfs);
        if (usbDevice && isOurCable(*usbDevice, product))
            names.push_back(name);
    }
    // A kernel without any serial port has no tty class folder: simply no cable.
    if (found.error == std::errc::no_such_file_or_directory)
        found.error.clear();
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return portNumber(a) < portNumber(b); });
    for (const std::string& name : names)
        found.nodes.push_back((fs::path(folders.dev) / name).string());
    return found;
}

} // namespace velinor::tty
