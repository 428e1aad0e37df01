/*
 * Makes a pseudo-terminal pair, sets its slave raw and publishes the slave under a symbolic link;
 * close() undoes both. A failed system call turns errno into the reason text at once, before
 * closeEnds() can overwrite errno. openPair() leaves half-opened ends to open(), which closes
 * them. The class declares no destructor, so whoever opened the pair must call close().
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velinor::sim {

namespace {

std::string failure(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Where the link at `path` points, or empty when it is no link.
std::string linkTarget(const std::string& path)
{
    std::vector<char> target(4096);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    // readlink() adds no terminating zero and cuts a long target silently, so a result that fills
    // all 4096 bytes may be incomplete and counts as no link.
    if (length < 0 || static_cast<std::size_t>(length) == target.size())
        return {};
    return std::string(target.data(), static_cast<std::size_t>(length));
}

} // namespace

bool PseudoTerminal::open(const std::string& linkPath, std::string& reason)
{
    if (!openPair(reason)) {
        closeEnds();
        return false;
    }
    if (::symlink(slavePath_.c_str(), linkPath.c_str()) != 0) {
        reason = failure("cannot link " + linkPath + " to " + slavePath_);
        closeEnds();
        return false;
    }
    // Set only once symlink() has succeeded, so close() never removes a path that was already
    // there and made open() fail.
    linkPath_ = linkPath;
    return true;
}

bool PseudoTerminal::openPair(std::string& reason)
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) {
        reason = failure("cannot open a pseudo-terminal");
        return false;
    }
    // The module never waits on a slave input queue that nobody empties.
    if (::fcntl(master_, F_SETFL, O_NONBLOCK) != 0) {
        reason = failure("cannot make the pseudo-terminal's master non-blocking");
        return false;
    }
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        reason = failure("cannot unlock the pseudo-terminal's slave");
        return false;
    }
    const char* name = ::ptsname(master_);
    if (name == nullptr) {
        reason = failure("cannot name the pseudo-terminal's slave");
        return false;
    }
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        reason = failure("cannot open " + slavePath_);
        return false;
    }
    termios settings{};
    if (::tcgetattr(slave_, &settings) != 0) {
        reason = failure("cannot read the line settings of " + slavePath_);
        return false;
    }
    ::cfmakeraw(&settings);
    if (::tcsetattr(slave_, TCSANOW, &settings) != 0) {
        reason = failure("cannot make " + slavePath_ + " raw");
        return false;
    }
    return true;
}

bool PseudoTerminal::close(std::string& reason)
{
    closeEnds();
    // Taking the path out makes a second close() return true without looking at the link again.
    const std::string linkPath = std::exchange(linkPath_, {});
    // Whatever has taken the link's place since is not ours to remove.
    if (linkPath.empty() || linkTarget(linkPath) != slavePath_)
        return true;
    if (::unlink(linkPath.c_str()) != 0) {
        reason = failure("cannot remove " + linkPath);
        return false;
    }
    return true;
}

void PseudoTerminal::closeEnds()
{
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    // -1 marks an end as closed, so a repeated call cannot close a descriptor number that has
    // since been reused.
    master_ = -1;
    slave_ = -1;
}

} // namespace velinor::sim
