/*
 * Turns the texts of a configured notification into firing times. Validate parses the delay, time
 * and repeat texts once into private values and remembers the verdict; Schedule then works from
 * those values and the current local time, so its answer moves on with the clock. IsValid joins
 * the two, and the config class uses it to thin out its list. Nothing derived is meaningful before
 * Validate has run.
 */
#include "sdk/Notification/ReengagementNotification.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Common/UnitTimeSpan.h"
#include "sdk/Storages/TextValue.h"

#include <regex>
#include <utility>

namespace Zandrix::Notification {

namespace {

using namespace std::chrono;

// Local wall-clock time, so a configured "19:00" means seven in the evening where the player is.
// It is cut to whole milliseconds, the unit of the parsed spans.
FireTime Now() {
    return floor<milliseconds>(Engine::Time::LocalNow());
}

/// "2d", "90 min". Nothing for a negative one.
std::optional<milliseconds> ParseSpan(std::string_view text) {
    // Zero passes here; the repeat interval, which must not be zero, is checked by its caller.
    const std::optional<UnitTimeSpan> span = UnitTimeSpan::TryParse(text);
    return span && span->Value() >= 0 ? std::optional(round<milliseconds>(span->ToTimeSpan())) : std::nullopt;
}

/// "[days.]hours:minutes[:seconds[.fraction]]", or a bare number of days.
std::optional<milliseconds> ParseTimeOfDay(std::string_view text) {
    // At most five digits, so std::stoi below cannot overflow. This form is tried first: "2" means
    // two days, not two o'clock.
    static const std::regex onlyDays(R"(\d{1,5})");
    // Groups: 1 days, 2 hours up to 23, 3 minutes, 4 seconds with their fraction. The days, and
    // the seconds at the end, may be left out.
    static const std::regex clock(R"((?:(\d{1,5})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d(?:\.\d{1,7})?))?)");
    const std::string trimmed(Storages::Trimmed(text));
    if (std::regex_match(trimmed, onlyDays)) {
        return days(std::stoi(trimmed));
    }
    std::smatch parts;
    if (!std::regex_match(trimmed, parts, clock)) {
        return std::nullopt;
    }
    // An optional group that took no part gives empty text and counts as 0: "19:30" is 19 h 30
    // min, and "1.02:03:04.5" is one day, 2 h, 3 min and 4500 ms.
    const auto whole = [&parts](int index) { return Storages::FromText<int>(parts.str(index)).value_or(0); };
    const duration<double> second(Storages::FromText<double>(parts.str(4)).value_or(0));
    return days(whole(1)) + hours(whole(2)) + minutes(whole(3)) + round<milliseconds>(second);
}

} // namespace

// Lists the values as they are configured. The parsed ones are left out, since Validate derives
// them.
void ReengagementNotification::Describe(Engine::Fields<ReengagementNotification>& fields) {
    fields.Add("title", &ReengagementNotification::title)
        .Add("body", &ReengagementNotification::body)
        .Add("badge", &ReengagementNotification::badge)
        .Add("delay", &ReengagementNotification::delay)
        .Add("time", &ReengagementNotification::time)
        .Add("repeat", &ReengagementNotification::repeat);
}

bool ReengagementNotification::Validate() {
    // The flag goes up before the work, so a bad entry is parsed and warned about once; later
    // calls return the stored verdict.
    if (!std::exchange(isValidated, true)) {
        // A body of nothing but blanks becomes empty and fails. The checks stop at the first
        // failure, so a bad schedule leaves the repeat unread.
        body = std::string(Storages::Trimmed(body));
        isValid = !body.empty() && ValidateSchedule() && ValidateRepeat();
    }
    return isValid;
}

bool ReengagementNotification::IsValid() {
    // Validate must come first: until it succeeds the type may be Undefined, for which Schedule
    // returns the earliest possible time.
    return Validate() && Schedule() > Now();
}

bool ReengagementNotification::ValidateSchedule() {
    // An empty delay or time is allowed and counts as zero; a text that is present has to parse.
    const std::optional<milliseconds> parsedDelay = delay.empty() ? 0ms : ParseSpan(delay);
    if (!parsedDelay) {
        Engine::Log::Warning("Fail to parse delay for {}", delay);
        return false;
    }
    const std::optional<milliseconds> parsedTime = time.empty() ? 0ms : ParseTimeOfDay(time);
    if (!parsedTime) {
        Engine::Log::Warning("Fail to parse time for {}", time);
        return false;
    }
    // Stored only when both texts have parsed, so a failure leaves the zeros and the Undefined
    // type in place.
    _delay = *parsedDelay;
    _time = *parsedTime;
    _type = time.empty() ? NotificationType::Delayed : NotificationType::Timed;
    return true;
}

// Reads "interval" or "interval x count", written without blanks as in "2dx5": every two days,
// five firings in all. No text means a single firing.
bool ReengagementNotification::ValidateRepeat() {
    if (repeat.empty()) {
        _repeatCount = 1;
        return true;
    }
    const std::string text = Storages::LowerCased(repeat);
    const std::size_t split = text.find(RepeatSplitter);
    _repeatInterval = ParseSpan(text.substr(0, split)).value_or(0ms);
    // Unreadable text has become 0 and is refused together with a real zero, which would put all
    // the repeats at the same moment.
    if (_repeatInterval <= 0ms) {
        Engine::Log::Warning("Fail to parse repeat interval for {}", repeat);
        return false;
    }
    if (split == std::string::npos) {
        _repeatCount = MaxRepeatCount;
        Engine::Log::Warning("Repeat Count {0}(MaxRepeatCount) is not recomended", _repeatCount);
        return true;
    }
    const std::string rest = text.substr(split + 1);
    // A second splitter ends the count, so "1dx3x9" gives 3. An unreadable count becomes 0 and is
    // refused below.
    _repeatCount = Storages::FromText<int>(rest.substr(0, rest.find(RepeatSplitter))).value_or(0);
    if (_repeatCount < 1) {
        Engine::Log::Warning("The repeat count[{0}] is invalid", _repeatCount);
        return false;
    }
    return true;
}

FireTime ReengagementNotification::Schedule() const {
    const FireTime now = Now();
    switch (_type) {
    case NotificationType::Delayed:
        return now + _delay;
    case NotificationType::Timed: {
        // The delay picks the day and the time is added to its midnight. On Monday at 20:00, a
        // delay of two days with "19:00" gives Wednesday 19:00; with no delay, Monday 19:00 has
        // passed, so it becomes Tuesday 19:00.
        const FireTime moment = floor<days>(now + _delay) + _time;
        return moment < now ? moment + days(1) : moment;
    }
    default:
        return FireTime::min();
    }
}

void ReengagementRemoteConfig::Describe(Engine::Fields<ReengagementRemoteConfig>& fields) {
    fields.Add("notifications", &ReengagementRemoteConfig::notifications);
}

// Replaces the stored list, so references and pointers to entries from an earlier call are dead
// after the next one. The order of the survivors is kept.
const std::vector<ReengagementNotification>& ReengagementRemoteConfig::GetValidNotifications() {
    std::vector<ReengagementNotification> valid;
    for (ReengagementNotification& notification : notifications) {
        if (notification.IsValid()) {
            valid.push_back(std::move(notification));
        }
    }
    notifications = std::move(valid);
    return notifications;
}

std::string ReengagementRemoteConfig::ToString() const {
    std::string text = "ReengagementNotifications: ";
    for (const ReengagementNotification& notification : notifications) {
        text += fmt::format("\n  {0}", Engine::ToJson(notification));
    }
    return text;
}

} // namespace Zandrix::Notification
