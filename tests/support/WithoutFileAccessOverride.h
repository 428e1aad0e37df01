#pragma once

#include <QtGlobal>

// Linux only: elsewhere a test of what the user may not touch is skipped.
#ifdef Q_OS_LINUX

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root passes every file permission check; for as long as this lives the process does not,
// so that a device node the user may not open can be shown to a test run as root.
class WithoutFileAccessOverride {
public:
    WithoutFileAccessOverride()
    {
        if (!capabilities(kGet, saved_))
            qFatal("cannot read the process's capabilities");
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (!capabilities(kSet, lowered))
            qFatal("cannot lower the process's capabilities");
    }
    ~WithoutFileAccessOverride() { capabilities(kSet, saved_); }
    WithoutFileAccessOverride(const WithoutFileAccessOverride&) = delete;
    WithoutFileAccessOverride& operator=(const WithoutFileAccessOverride&) = delete;

private:
    enum Direction { kGet, kSet };

    static bool capabilities(Direction direction, __user_cap_data_struct* data)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(direction == kGet ? SYS_capget : SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct saved_[2]{};
};

#else

// Why a test that takes a folder's write permission away is skipped.
inline constexpr char kNoOwnerPermissions[] =
    "takes a folder's write permission away, as only POSIX permissions can; Windows keeps rights in access lists";

#endif
