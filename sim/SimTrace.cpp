/*
 * Records driver traffic in three bounded queues, one of text lines and two of raw bytes, dropping
 * the oldest entries past the limit. An open trace file gets each line as it is added, and clear()
 * leaves that file alone.
 */
#include "SimTrace.h"

#include <cmath>

namespace velinor::sim {

namespace {

void keepNewest(std::deque<std::uint8_t>& kept, const std::uint8_t* bytes, std::size_t count)
{
    // Appends first and trims after, so one block larger than the limit leaves its own newest
    // bytes.
    kept.insert(kept.end(), bytes, bytes + count);
    if (kept.size() > kTraceBytesKept)
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kTraceBytesKept));
}

} // namespace

void SimTrace::add(double atMs, const std::string& call)
{
    // Rounded down to whole ms: a call at 12.9 is logged as 12.
    std::string line = std::to_string(static_cast<long long>(std::floor(atMs))) + ' ' + call + '\n';
    if (file_.is_open())
        file_ << line << std::flush;
    lines_.push_back(std::move(line));
    if (lines_.size() > kTraceLinesKept)
        lines_.pop_front();
}

void SimTrace::addWritten(const std::uint8_t* bytes, std::size_t count)
{
    keepNewest(written_, bytes, count);
}

void SimTrace::addDelivered(const std::uint8_t* bytes, std::size_t count)
{
    keepNewest(delivered_, bytes, count);
}

std::string SimTrace::text() const
{
    std::string text;
    for (const std::string& line : lines_)
        text += line;
    return text;
}

void SimTrace::clear()
{
    lines_.clear();
    written_.clear();
    delivered_.clear();
}

bool SimTrace::setFile(const std::string& path)
{
    // An ofstream that is still open refuses a second open().
    if (file_.is_open())
        file_.close();
    if (path.empty())
        return true;
    // Binary, so the file holds the very lines kesto_sim_trace gives, on Windows too.
    file_.open(path, std::ios::app | std::ios::binary);
    return file_.is_open();
}

} // namespace velinor::sim
