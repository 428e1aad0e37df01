#pragma once

#include <string>
#include <vector>

namespace velinor::tty {

// Where the kernel shows its devices: the sysfs root and the folder of device nodes.
struct SystemFolders {
    std::string sysfs = "/sys";
    std::string dev = "/dev";

    // KESTO_TTY_SYSFS and KESTO_TTY_DEV, read afresh at every open.
    static SystemFolders fromEnvironment();
};

// The device nodes of the USB serial ports whose USB device has the FTDI vendor id and the
// product string `product`, in the order of their port numbers (ttyUSB2 before ttyUSB10).
std::vector<std::string> findCableNodes(const SystemFolders& folders, const std::string& product);

} // namespace velinor::tty
