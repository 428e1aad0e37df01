/*
 * Turns the texts of settings into values. behaviourSetting cuts its list at the commas and gives
 * each item to takeBehaviourItem, which fills in one shared BehaviourSetting with the help of the
 * smaller parsers. A parser that fails leaves its target untouched, so a bad item is reported and
 * the others still count; of two items for the same field, the later wins. identityAnswer itself
 * reports nothing and leaves that to its callers.
 */
#include "SettingText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace velinor::sim {

namespace {

std::optional<long> wholeNumber(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x", an empty text and a number too large for a long
    // are all refused. A minus sign is accepted, so callers check the range themselves.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "FIRST:COUNT" of ignore=FIRST:COUNT.
bool takeIgnoredFrames(ModuleBehaviour& behaviour, std::string_view range)
{
    const std::size_t colon = range.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::optional<long> first = wholeNumber(range.substr(0, colon));
    // A second colon ends up in this part and makes it fail: "1:2:3" leaves "2:3", which is no
    // whole number.
    const std::optional<long> count = wholeNumber(range.substr(colon + 1));
    if (!first || !count || *first < 0 || *count < 0)
        return false;
    behaviour.ignoreFirst = static_cast<int>(*first);
    behaviour.ignoreCount = static_cast<int>(*count);
    return true;
}

// "KIND@POSITION" of fault-to= and fault-from=.
bool takeWireFault(WireFaultSetting& fault, std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos)
        return false;
    const std::string_view kind = text.substr(0, at);
    const std::optional<long> position = wholeNumber(text.substr(at + 1));
    if (!position || *position < 0)
        return false;
    constexpr std::pair<std::string_view, WireFaultKind> kKinds[] = {
        {"lost", WireFaultKind::kLost},
        {"garbled", WireFaultKind::kGarbled},
        {"stray", WireFaultKind::kStray},
        {"duplicated", WireFaultKind::kDuplicated},
        {"bit-flipped", WireFaultKind::kBitFlipped},
    };
    for (const auto& [name, value] : kKinds) {
        if (name == kind) {
            // Written only once kind and position are both known to be good: "lost@5" gives kLost
            // at position 5.
            fault = {value, *position};
            return true;
        }
    }
    return false;
}

// One item of KESTO_SIM_BEHAVIOUR; false when it is not one the simulator knows.
bool takeBehaviourItem(BehaviourSetting& setting, std::string_view item)
{
    const std::size_t equals = item.find('=');
    // Without an equals sign the length is npos, and the name is the whole item.
    const std::string_view name = item.substr(0, equals);
    ModuleBehaviour& behaviour = setting.behaviour;
    if (equals == std::string_view::npos) {
        if (name == "silent")
            behaviour.silent = true;
        else if (name == "rts")
            behaviour.needsRtsChange = true;
        else if (name == "refuse-read")
            behaviour.refuseRead = true;
        else if (name == "refuse-write")
            behaviour.refuseWrite = true;
        else if (name == "short")
            behaviour.shortReply = true;
        else if (name == "garbage")
            behaviour.garbage = true;
        else if (name == "no-ack")
            behaviour.ackAtRead = 0;
        else if (name == "forget-write")
            behaviour.forgetWrite = true;
        else
            return false;
        return true;
    }
    const std::string_view argument = item.substr(equals + 1);
    // These three take arguments that are not plain numbers, so they must be handled before
    // wholeNumber would refuse them.
    if (name == "ignore")
        return takeIgnoredFrames(behaviour, argument);
    if (name == "fault-to")
        return takeWireFault(setting.toModule, argument);
    if (name == "fault-from")
        return takeWireFault(setting.fromModule, argument);
    const std::optional<long> number = wholeNumber(argument);
    // A negative number is refused for part-write as well; storing everything is asked for by
    // leaving the item out.
    if (!number || *number < 0)
        return false;
    if (name == "ack-at")
        behaviour.ackAtRead = static_cast<int>(*number);
    else if (name == "part-write")
        behaviour.partWrite = static_cast<int>(*number);
    else if (name == "data-timeout")
        behaviour.dataTimeoutMs = static_cast<int>(*number);
    else if (name == "pull-after")
        setting.pullAfterBytes = *number;
    else
        return false;
    return true;
}

} // namespace

std::optional<std::uint8_t> identityAnswer(std::string_view name)
{
    if (name == "duo")
        return 2;
    if (name == "hexa")
        return 6;
    if (name == "deka")
        return 8;
    if (name == "nona")
        return 9;
    if (name == "deka-s")
        return 10;
    // Any other answer can be given as a number, so "7" works although it has no name, while "256"
    // is refused.
    const std::optional<long> number = wholeNumber(name);
    if (number && *number >= 0 && *number <= 255)
        return static_cast<std::uint8_t>(*number);
    return std::nullopt;
}

std::optional<std::uint8_t> moduleIdentity(const char* program, std::string_view text)
{
    const std::optional<std::uint8_t> answer = identityAnswer(text);
    if (!answer)
        reportUnknown(program, "KESTO_SIM_MODULE", text);
    return answer;
}

BehaviourSetting behaviourSetting(const char* program, std::string_view list)
{
    BehaviourSetting setting;
    std::size_t start = 0;
    // An empty item, as in "silent,,rts" or after a closing comma, is skipped without a report.
    // For "silent,rts" start goes from 0 to 7 and then to 11, past the size of 10, which ends the
    // loop.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, comma - start);
        if (!item.empty() && !takeBehaviourItem(setting, item))
            reportUnknown(program, "KESTO_SIM_BEHAVIOUR", item);
        start = comma + 1;
    }
    return setting;
}

void reportUnknown(const char* program, const char* variable, std::string_view value)
{
    // The length is passed along because a string_view need not end in a zero: an item from the
    // middle of a list would otherwise print with all that follows it.
    std::fprintf(stderr, "%s: %s: unknown value \"%.*s\", default kept\n", program, variable,
                 static_cast<int>(value.size()), value.data());
}

} // namespace velinor::sim
