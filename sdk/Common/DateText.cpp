/*
 * Converts local times to and from the text of stored records, and reads the present local time
 * cut down to whole seconds. `Parse` checks its result by formatting it again, so it depends on
 * `Format`.
 */
#include "sdk/Common/DateText.h"

#include "engine/core/Time.h"
#include "sdk/Storages/TextValue.h"

#include <fmt/chrono.h>

namespace Zandrix::DateText {

using namespace std::chrono;

namespace {

constexpr std::size_t Length = 14;

// Reads the local count as if it were UTC, because a conversion between zones here would shift the
// hours.
std::tm Broken(local_seconds time) {
    return fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count()));
}

} // namespace

local_seconds Now() {
    return floor<seconds>(Engine::Time::LocalNow());
}

std::string Format(local_seconds time) {
    return fmt::format("{:%Y%m%d%H%M%S}", Broken(time));
}

std::string FormatForReading(local_seconds time) {
    return fmt::format("{:%Y/%m/%d %H:%M}", Broken(time));
}

local_seconds Parse(std::string_view text) {
    if (text.size() != Length) {
        return Lowest;
    }
    const auto number = [text](std::size_t at, std::size_t digits) {
        // A part that is no number becomes 0, and the checks below then turn the text down.
        return Storages::FromText<int>(text.substr(at, digits)).value_or(0);
    };
    const year_month_day date = year{number(0, 4)} / number(4, 2) / number(6, 2);
    if (!date.ok()) {
        return Lowest;
    }
    const local_seconds time = local_days{date} + hours{number(8, 2)} + minutes{number(10, 2)} + seconds{number(12, 2)};
    // A time such as 25:61 would otherwise roll over into the next day.
    return Format(time) == text ? time : Lowest;
}

} // namespace Zandrix::DateText
