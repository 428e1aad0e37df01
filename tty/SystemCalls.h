#pragma once

#include <poll.h>
#include <sys/types.h>
#include <termios.h>

namespace velinor::tty {

// The system calls a serial port makes, gathered in one interface so that a test can record
// them and play a cable of its own. The driver runs on kernel(), which passes each one on.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    static SystemCalls& kernel();

    virtual int open(const char* path, int flags) = 0;
    virtual int close(int descriptor) = 0;
    virtual int flock(int descriptor, int operation) = 0;
    // For the requests without an argument (TIOCEXCL) `argument` is null.
    virtual int ioctl(int descriptor, unsigned long request, void* argument) = 0;
    virtual int tcgetattr(int descriptor, termios* line) = 0;
    virtual int tcsetattr(int descriptor, int when, const termios* line) = 0;
    virtual int tcflush(int descriptor, int queue) = 0;
    virtual int poll(pollfd* watched, nfds_t count, int timeoutMs) = 0;
    virtual ssize_t read(int descriptor, void* buffer, size_t count) = 0;
    virtual ssize_t write(int descriptor, const void* bytes, size_t count) = 0;
};

} // namespace velinor::tty
