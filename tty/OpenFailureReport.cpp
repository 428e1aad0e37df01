#include "OpenFailureReport.h"

#include <cstdio>

namespace velinor::tty {

void OpenFailureReport::failed(const std::string& reason)
{
    if (reason == lastReason_)
        return;
    lastReason_ = reason;
    std::fprintf(stderr, "kesto-tty: %s\n", reason.c_str());
}

} // namespace velinor::tty
