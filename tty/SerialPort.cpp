/*
 * Opens a tty for exclusive raw use and moves bytes through it against a deadline, with each
 * system call going through the SystemCalls object given to open(). The descriptor is
 * non-blocking: read() and write() wait in poll(), then move what they can, until the count is
 * reached, the time is up or the port fails. A failure that means the device is gone sets lost_,
 * which is not cleared again, so a lost port has to be replaced by a newly opened one.
 */
#include "SerialPort.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>

namespace velinor::tty {

namespace {

using Clock = std::chrono::steady_clock;

// EWOULDBLOCK comes from flock() when another program has the lock, EBUSY from an open() refused
// by another program's TIOCEXCL.
OpenFailure failureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return OpenFailure::kMissing;
    case EBUSY:
    case EWOULDBLOCK:
        return OpenFailure::kHeld;
    case EACCES:
    case EPERM:
        return OpenFailure::kPermission;
    default:
        return OpenFailure::kOther;
    }
}

// B0 stands for a rate not in the table. It must not reach the port, where it would mean hanging
// up the line.
speed_t speedOf(unsigned baud)
{
    switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
    }
}

// Raw 8N1 at 9600 baud, no flow control. HUPCL is off so that closing leaves the RTS line
// where the program drove it.
bool makeRawLine(SystemCalls& system, int descriptor)
{
    termios line{};
    if (system.tcgetattr(descriptor, &line) != 0)
        return false;
    cfmakeraw(&line);
    line.c_iflag &= ~(IXON | IXOFF | IXANY);
    line.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
    line.c_cflag |= CS8 | CLOCAL | CREAD;
    // With both at zero a read returns at once with whatever is there; the waiting is left to
    // poll().
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    cfsetspeed(&line, B9600);
    return system.tcsetattr(descriptor, TCSANOW, &line) == 0 && system.tcflush(descriptor, TCIOFLUSH) == 0;
}

// What is left of the time-out, in whole milliseconds rounded up; -1 waits for ever.
int remainingMs(Clock::time_point deadline, unsigned timeoutMs)
{
    if (timeoutMs == 0)
        return -1;
    // With 0.4 ms left this gives 1. Rounding down would give 0, which waitFor() takes for a
    // time-out before the deadline is reached.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` until the deadline: 1 ready, 0 timed out, -1 the port hung up or failed.
int waitFor(SystemCalls& system, int descriptor, short events, Clock::time_point deadline, unsigned timeoutMs)
{
    for (;;) {
        const int waitMs = remainingMs(deadline, timeoutMs);
        if (waitMs == 0)
            return 0;
        pollfd watched{descriptor, events, 0};
        const int ready = system.poll(&watched, 1, waitMs);
        // A signal does not lengthen the wait, as the time left is worked out again from the same
        // deadline.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return -1;
        if (ready == 0)
            continue; // the loop sees the deadline pass
        // Bytes that came before a hang-up are still read; the read after them sees the end.
        if (watched.revents & events)
            return 1;
        // poll() reports a hang-up, an error or a bad descriptor even though they were not asked
        // for.
        return -1;
    }
}

} // namespace

SerialPort::Opening SerialPort::open(const std::string& node, SystemCalls& system)
{
    // O_NONBLOCK also keeps the open itself from waiting for a carrier, and O_NOCTTY keeps the
    // port from becoming the program's controlling terminal.
    const int descriptor = system.open(node.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {nullptr, failureOf(errno), errno};
    // TIOCEXCL keeps other programs out, but not root; the lock also tells when another
    // program that locks has the port.
    int error = 0;
    // The first step that fails skips the rest, so errno is still its own. It is saved here
    // because close() below may change it.
    if (system.flock(descriptor, LOCK_EX | LOCK_NB) != 0 || system.ioctl(descriptor, TIOCEXCL, nullptr) != 0
        || !makeRawLine(system, descriptor))
        error = errno;
    if (error != 0) {
        system.close(descriptor);
        return {nullptr, failureOf(error), error};
    }
    return {std::unique_ptr<SerialPort>(new SerialPort(system, descriptor, node)), OpenFailure::kNone, 0};
}

SerialPort::~SerialPort()
{
    // The exclusive flag belongs to the tty, not to this descriptor: clear it for the next open.
    system_.ioctl(descriptor_, TIOCNXCL, nullptr);
    system_.close(descriptor_);
}

bool SerialPort::setBaudRate(unsigned baud)
{
    // An unknown rate returns false without marking the port lost, so lost() lets the caller tell
    // it from a vanished cable.
    const speed_t speed = speedOf(baud);
    termios line{};
    if (speed == B0)
        return false;
    if (system_.tcgetattr(descriptor_, &line) == 0) {
        cfsetspeed(&line, speed);
        if (system_.tcsetattr(descriptor_, TCSANOW, &line) == 0)
            return true;
    }
    noteFailure(errno);
    return false;
}

void SerialPort::noteFailure(int error)
{
    if (error == EIO || error == ENODEV || error == ENXIO)
        lost_ = true;
}

bool SerialPort::stillThere()
{
    // No events are asked for, and the zero time-out makes this a mere look: only the hang-up and
    // error flags can come back.
    pollfd watched{descriptor_, 0, 0};
    if (!lost_ && system_.poll(&watched, 1, 0) == 1 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL)))
        lost_ = true;
    return !lost_;
}

bool SerialPort::queuedInput(std::size_t& count)
{
    int queued = 0;
    if (system_.ioctl(descriptor_, FIONREAD, &queued) != 0) {
        noteFailure(errno);
        return false;
    }
    count = static_cast<std::size_t>(queued);
    return true;
}

bool SerialPort::discardInput()
{
    if (system_.tcflush(descriptor_, TCIFLUSH) == 0)
        return true;
    noteFailure(errno);
    return false;
}

TransferEnd SerialPort::read(std::uint8_t* buffer, std::size_t count, unsigned timeoutMs, std::size_t& done)
{
    done = 0;
    // One deadline covers the whole count. If 4 of 10 bytes arrive after 60 ms of a 100 ms
    // time-out, the other 6 have 40 ms left; when they do not come, done stays at 4.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (done < count) {
        const int ready = waitFor(system_, descriptor_, POLLIN, deadline, timeoutMs);
        if (ready == 0)
            return TransferEnd::kTimedOut;
        if (ready < 0)
            return lose();
        // Called only after poll() reported input: on an empty queue these line settings could
        // also give 0, which is taken below for a hang-up.
        const ssize_t got = system_.read(descriptor_, buffer + done, count - done);
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (got == 0 || (errno != EAGAIN && errno != EINTR))
            return lose(); // end of file on a tty: it hung up
    }
    return TransferEnd::kComplete;
}

TransferEnd SerialPort::write(const std::uint8_t* bytes, std::size_t count, unsigned timeoutMs, std::size_t& done)
{
    done = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (done < count) {
        const int ready = waitFor(system_, descriptor_, POLLOUT, deadline, timeoutMs);
        if (ready == 0)
            return TransferEnd::kTimedOut;
        if (ready < 0)
            return lose();
        const ssize_t put = system_.write(descriptor_, bytes + done, count - done);
        // After a partial write, or one that took nothing, the loop waits again and goes on from
        // done.
        if (put > 0)
            done += static_cast<std::size_t>(put);
        else if (put < 0 && errno != EAGAIN && errno != EINTR)
            return lose();
    }
    return TransferEnd::kComplete;
}

TransferEnd SerialPort::lose()
{
    lost_ = true;
    return TransferEnd::kLost;
}

bool SerialPort::driveRts(bool level)
{
    int line = TIOCM_RTS;
    // Only the RTS bit is set or cleared, so DTR stays as it is.
    if (system_.ioctl(descriptor_, level ? TIOCMBIS : TIOCMBIC, &line) == 0)
        return true;
    noteFailure(errno);
    return false;
}

bool SerialPort::setLines(bool rts)
{
    // For rts false one ioctl clears both lines. For true the first clears DTR alone and a second
    // raises RTS, so RTS is not pulled low in between.
    int down = rts ? TIOCM_DTR : TIOCM_DTR | TIOCM_RTS;
    int up = TIOCM_RTS;
    if (system_.ioctl(descriptor_, TIOCMBIC, &down) == 0 && (!rts || system_.ioctl(descriptor_, TIOCMBIS, &up) == 0))
        return true;
    noteFailure(errno);
    return false;
}

} // namespace velinor::tty
