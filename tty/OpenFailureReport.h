#pragma once

#include <string>

namespace velinor::tty {

// What is known of a failed open, as the program asks for it (KestoTty_OpenFailure).
struct OpenFailureFacts {
    std::string kind{}; // no-cable, unreadable, missing, held, permission, other
    std::string node{}; // the cable's port
    std::string reason{}; // the system's own words
    long holderPid = 0; // the program that holds the port, where /proc tells it
    std::string holderName{};

    bool operator==(const OpenFailureFacts&) const = default;
};

// Tells on standard error why the cable could not be opened, once each time the reason
// changes: the program tries again on every poll, and a terminal full of the same line helps
// nobody. Keeps the facts of the last failure for the program. An open that succeeds forgets
// the last reason.
class OpenFailureReport {
public:
    void failed(const std::string& line, const OpenFailureFacts& facts);
    void opened();

    const OpenFailureFacts& lastFacts() const { return lastFacts_; }
    // The facts as lines "key=value", empty after an open that succeeded.
    std::string lastFactsText() const;

private:
    std::string lastReason_;
    OpenFailureFacts lastFacts_;
};

} // namespace velinor::tty
