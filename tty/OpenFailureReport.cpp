/*
 * Prints why an open failed, but only when the line differs from the last one printed, and turns
 * the stored facts into key=value lines. A successful open empties both, so the same failure is
 * printed again if it returns later.
 */
#include "OpenFailureReport.h"

#include <cstdio>

namespace velinor::tty {

namespace {

// A value on one line: a line break in it would start a key of its own.
std::string oneLine(std::string value)
{
    for (char& c : value)
        if (c == '\n' || c == '\r')
            c = ' ';
    return value;
}

} // namespace

void OpenFailureReport::failed(const std::string& line, const OpenFailureFacts& facts)
{
    // Stored before the early return, so the facts stay current even when the line repeats.
    lastFacts_ = facts;
    if (line == lastReason_)
        return;
    lastReason_ = line;
    std::fprintf(stderr, "kesto-tty: %s\n", line.c_str());
}

void OpenFailureReport::opened()
{
    lastReason_.clear();
    lastFacts_ = {};
}

std::string OpenFailureReport::lastFactsText() const
{
    // An empty kind marks that there is no failure to tell.
    if (lastFacts_.kind.empty())
        return {};
    std::string text = "kind=" + lastFacts_.kind + "\n";
    if (!lastFacts_.node.empty())
        text += "node=" + oneLine(lastFacts_.node) + "\n";
    if (!lastFacts_.reason.empty())
        text += "reason=" + oneLine(lastFacts_.reason) + "\n";
    if (lastFacts_.holderPid != 0)
        text += "holder-pid=" + std::to_string(lastFacts_.holderPid) + "\n";
    if (!lastFacts_.holderName.empty())
        text += "holder-name=" + oneLine(lastFacts_.holderName) + "\n";
    return text;
}

} // namespace velinor::tty
