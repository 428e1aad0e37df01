#pragma once

#include <string>

namespace velinor::sim {

// The wire between a serial cable driver and the module: a pseudo-terminal whose slave stands
// in for the cable's serial port, reached through a symbolic link, and whose master is the
// module's end. Its own slave descriptor stays open so that the master sees no hang-up while
// the driver closes and reopens the port between commands.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens the pair with a master that does not block, makes the slave raw (nothing echoed
    // before the driver sets it up) and links `linkPath` to it. On failure says why in
    // `reason` and leaves nothing behind.
    bool open(const std::string& linkPath, std::string& reason);
    int master() const { return master_; }
    const std::string& slavePath() const { return slavePath_; }
    // Closes both ends, so that a driver holding the port sees a hang-up, and removes the
    // link if it still points at the slave. False, with the reason, when that link stays.
    bool close(std::string& reason);

private:
    bool openPair(std::string& reason);
    void closeEnds();

    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::string linkPath_; // empty until the link is made
};

} // namespace velinor::sim
