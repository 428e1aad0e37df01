#pragma once

#include <QString>

namespace velinor {

enum class FileOperation {
    kOpen,
    kCreate,
    kWrite,
};

enum class FileFault {
    kSystemRefused,  // the system's reason says why
    kNotRegularFile, // a device, a pipe, a socket or a folder, which a save would destroy
};

// What the system refused, and why in its own words; or what the program refused itself.
struct FileFailure {
    FileOperation operation;
    QString reason;
    FileFault fault = FileFault::kSystemRefused;
};

} // namespace velinor
