#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace velinor::tty {

// Where the kernel shows its devices: the sysfs root and the folder of device nodes.
struct SystemFolders {
    std::string sysfs = "/sys";
    std::string dev = "/dev";

    // KESTO_TTY_SYSFS and KESTO_TTY_DEV, read afresh at every open.
    static SystemFolders fromEnvironment();
};

struct FoundCables {
    std::vector<std::string> nodes;
    std::string ttyClass;   // the folder of the ports looked through
    std::error_code error; // it could not be read, or not to its end
};

// The device nodes of the USB serial ports whose USB device has the FTDI vendor id and the
// product string `product`, in the order of their port numbers (ttyUSB2 before ttyUSB10). A
// port that cannot be looked into, or goes away meanwhile, is passed over.
FoundCables findCableNodes(const SystemFolders& folders, const std::string& product);

} // namespace velinor::tty
