#include "SimTrace.h"

#include <cmath>

namespace velinor::sim {

void SimTrace::add(double atMs, const std::string& call)
{
    const std::string line = std::to_string(static_cast<long long>(std::floor(atMs))) + ' ' + call + '\n';
    text_ += line;
    if (file_.is_open())
        file_ << line << std::flush;
}

void SimTrace::addWritten(const std::uint8_t* bytes, std::size_t count)
{
    written_.insert(written_.end(), bytes, bytes + count);
}

void SimTrace::addDelivered(const std::uint8_t* bytes, std::size_t count)
{
    delivered_.insert(delivered_.end(), bytes, bytes + count);
}

void SimTrace::clear()
{
    text_.clear();
    written_.clear();
    delivered_.clear();
}

bool SimTrace::setFile(const std::string& path)
{
    if (file_.is_open())
        file_.close();
    if (path.empty())
        return true;
    // Binary, so the file holds the very lines kesto_sim_trace gives, on Windows too.
    file_.open(path, std::ios::app | std::ios::binary);
    return file_.is_open();
}

} // namespace velinor::sim
