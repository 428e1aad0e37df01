#pragma once

#include <string>

namespace velinor::tty {

// Tells on standard error why the cable could not be opened, once each time the reason
// changes: the program tries again on every poll, and a terminal full of the same line helps
// nobody. An open that succeeds forgets the last reason.
class OpenFailureReport {
public:
    void failed(const std::string& reason);
    void opened() { lastReason_.clear(); }

private:
    std::string lastReason_;
};

} // namespace velinor::tty
