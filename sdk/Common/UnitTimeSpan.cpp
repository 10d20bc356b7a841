/*
 * Reads, converts and writes time spans that consist of an amount and a unit. The table of units
 * drives all of this: Parse() finds a unit by its words, the conversions use its length, and
 * ToString() writes its first word. Conversions to another unit pass through whole milliseconds,
 * so finer fractions are lost there.
 */
#include "sdk/Common/UnitTimeSpan.h"

#include "sdk/Storages/TextValue.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zandrix {

using namespace std::chrono_literals;

namespace {

using TimeUnit = UnitTimeSpan::TimeUnit;
using RealMilliseconds = std::chrono::duration<double, std::milli>;

constexpr RealMilliseconds Century = std::chrono::years{100};

struct UnitInfo {
    TimeUnit unit;
    RealMilliseconds length;
    // Places that a unit does not fill hold empty text, which is why Parse() must refuse an empty
    // word before it searches.
    std::array<std::string_view, 9> words; ///< The first is the one that is written.
};

constexpr std::array<UnitInfo, 6> Units{{
    {TimeUnit::Weeks, std::chrono::weeks{1}, {"w", "week", "weeks"}},
    {TimeUnit::Days, std::chrono::days{1}, {"d", "day", "days"}},
    {TimeUnit::Hours, 1h, {"h", "hour", "hours"}},
    {TimeUnit::Minutes, 1min, {"m", "min", "mins", "minute", "minutes"}},
    {TimeUnit::Seconds, 1s, {"s", "sec", "secs", "second", "seconds"}},
    {TimeUnit::Milliseconds,
     1ms,
     {"ms", "msec", "msecs", "msecond", "mseconds", "millisec", "millisecs", "millisecond", "milliseconds"}},
}};

/// An unknown unit has no length and no words.
UnitInfo InfoOf(TimeUnit unit) {
    const auto found = std::ranges::find(Units, unit, &UnitInfo::unit);
    return found != Units.end() ? *found : UnitInfo{unit, 0ms, {}};
}

} // namespace

UnitTimeSpan::UnitTimeSpan(TimeSpan span) : value(static_cast<float>(std::chrono::duration<double>(span).count())) {}

UnitTimeSpan UnitTimeSpan::Parse(std::string_view text) {
    text = Storages::Trimmed(text);
    const std::string_view number = text.substr(0, text.find_first_not_of("-.0123456789"));
    const auto amount = Storages::FromText<float>(number);
    if (!amount) {
        throw FormatError(fmt::format("\"{}\" is no time span: it does not begin with a number", text));
    }
    // Zero is the same in every unit, so "0" is accepted without one, and whatever follows it is
    // not checked.
    if (*amount == 0) {
        return Zero;
    }

    // The word is what is left once the number is taken out wherever it stands, so "2 h 2" is read as 2 hours.
    std::string rest(text);
    // The search resumes at the same place, since erasing moves the remaining text up to it.
    for (auto at = rest.find(number); at != std::string::npos; at = rest.find(number, at)) {
        rest.erase(at, number.size());
    }
    // Lets an abbreviation end in a dot, as in "5 min.".
    std::erase(rest, '.');
    const std::string word = Storages::LowerCased(Storages::Trimmed(rest));
    for (const UnitInfo& info : Units) {
        if (!word.empty() && std::ranges::find(info.words, word) != info.words.end()) {
            return {info.unit, *amount};
        }
    }
    throw FormatError(fmt::format("\"{}\" is no time span: it has no known unit", text));
}

std::optional<UnitTimeSpan> UnitTimeSpan::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

TimeSpan UnitTimeSpan::ToTimeSpan() const {
    // The limit is applied while the value is still a double, so a huge amount cannot overflow the
    // integer milliseconds. An unknown unit has length 0 and gives an empty span.
    return std::chrono::round<std::chrono::milliseconds>(std::clamp(InfoOf(unit).length * value, -Century, Century));
}

float UnitTimeSpan::ToTimeUnit(TimeUnit other) const {
    const RealMilliseconds length = InfoOf(other).length;
    // Dividing two durations gives a plain ratio: 90 minutes in hours is 1.5. The test avoids
    // dividing by the zero length of an unknown unit.
    return length > 0ms ? static_cast<float>(ToTimeSpan() / length) : 0;
}

std::string UnitTimeSpan::ToString() const {
    constexpr std::ptrdiff_t GroupDigits = 3;
    // The sign is left off here and put back at the end, so that the grouping counts digits alone.
    std::string digits = fmt::format("{:.2f}", std::abs(value));
    // Works from the dot to the left: "1234567.00" gets commas at 4 and then 1, giving
    // "1,234,567.00". Stopping at 0 keeps "123.00" from starting with a comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.find('.')) - GroupDigits; at > 0; at -= GroupDigits) {
        digits.insert(digits.begin() + at, ',');
    }
    return fmt::format("{}{}{}", value < 0 ? "-" : "", digits, InfoOf(unit).words.front());
}

void UnitTimeSpan::ConvertToProperTimeUnit(bool useWeek) {
    const TimeSpan span = ToTimeSpan();
    // A full week is enough here, while the limits below must be exceeded: exactly one day stays
    // in hours, and 2 hours become 120 minutes. A negative span passes none of the tests and ends
    // in milliseconds.
    if (useWeek && span >= std::chrono::weeks{1}) {
        ConvertTo(TimeUnit::Weeks);
    } else if (span > std::chrono::days{1}) {
        ConvertTo(TimeUnit::Days);
    } else if (span > 3h) {
        ConvertTo(TimeUnit::Hours);
    } else if (span > 3min) {
        ConvertTo(TimeUnit::Minutes);
    } else {
        ConvertTo(span > 100ms ? TimeUnit::Seconds : TimeUnit::Milliseconds);
    }
}

} // namespace Zandrix
