#include "SimTrace.h"

#include <cmath>
#include <cstdio>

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

void SimTrace::clear()
{
    text_.clear();
    written_.clear();
}

bool SimTrace::setFile(const std::string& path)
{
    if (file_.is_open())
        file_.close();
    if (path.empty())
        return true;
    file_.open(path, std::ios::app);
    return file_.is_open();
}

std::string hexBytes(const std::uint8_t* bytes, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        if (i > 0)
            text += ' ';
        text += digits;
    }
    return text;
}

} // namespace velinor::sim
