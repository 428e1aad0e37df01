#pragma once

namespace velinor::cli {

// What velinor's exit status tells a script; --help and the manual page list the same.
enum class ExitCode : int {
    kDone = 0,
    kUsage = 2,             // an unknown option, a missing or wrong argument
    kNoCable = 3,           // no cable, or no driver library
    kNoModule = 4,          // no module answered, or it is not supported
    kRefused = 5,           // the module refused the command
    kTransmissionError = 6,
    kVerifyDifference = 7,  // the module holds something else than was written
    kFileError = 8,         // a file could not be read, is not a settings file, or could not be written;
                            // or standard output or standard error failed
    kSeriesPast255 = 9,     // a series ended because the next module's numbers would pass 255
    kInterrupted = 130,     // Ctrl-C, as shells count an end by SIGINT
};

} // namespace velinor::cli
