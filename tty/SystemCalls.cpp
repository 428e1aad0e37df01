/*
 * Passes each call on to the system function of the same name and returns its result unchanged.
 * Callers read errno right after a failure, so nothing may be added behind a call that could alter
 * it.
 */
#include "SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velinor::tty {

namespace {

class KernelCalls final : public SystemCalls {
public:
    // No mode is passed, so the flags must not ask for a file to be created.
    int open(const char* path, int flags) override { return ::open(path, flags); }
    int close(int descriptor) override { return ::close(descriptor); }
    int flock(int descriptor, int operation) override { return ::flock(descriptor, operation); }
    int ioctl(int descriptor, unsigned long request, void* argument) override
    {
        return ::ioctl(descriptor, request, argument);
    }
    int tcgetattr(int descriptor, termios* line) override { return ::tcgetattr(descriptor, line); }
    int tcsetattr(int descriptor, int when, const termios* line) override
    {
        return ::tcsetattr(descriptor, when, line);
    }
    int tcflush(int descriptor, int queue) override { return ::tcflush(descriptor, queue); }
    int poll(pollfd* watched, nfds_t count, int timeoutMs) override { return ::poll(watched, count, timeoutMs); }
    ssize_t read(int descriptor, void* buffer, size_t count) override { return ::read(descriptor, buffer, count); }
    ssize_t write(int descriptor, const void* bytes, size_t count) override
    {
        return ::write(descriptor, bytes, count);
    }
};

} // namespace

SystemCalls& SystemCalls::kernel()
{
    // TtyDriver::instance() calls this while building its own static, so this object is finished
    // first and destroyed after the driver, whose ports still close through it.
    static KernelCalls calls;
    return calls;
}

} // namespace velinor::tty
