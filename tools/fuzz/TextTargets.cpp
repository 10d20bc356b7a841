/*
 * Checks three parsers of outside text: time spans, versions and notification schedules. EachOf
 * joins a read function to a bare app and calls it with each text of an input. The read functions
 * accept a refusal as a normal result; for a text that was accepted they use Require to test what
 * must hold, and its exception leaves the target as a finding.
 */
#include "sdk/Common/PlatformUtility.h"
#include "sdk/Common/UnitTimeSpan.h"
#include "sdk/Common/ZandrixVersion.h"
#include "sdk/Notification/ReengagementNotificationManager.h"
#include "tools/fuzz/BareApp.h"
#include "tools/fuzz/Target.h"

#include <fmt/format.h>

using namespace Zandrix;

namespace Fuzz {

namespace {

/// Reads each of the texts on its own, all in one app.
Target EachOf(Input sample, void (*read)(Host::HeadlessHost&, const std::string&)) {
    // The app is built once and shared by all copies of the function, as std::function needs
    // something that can be copied. What one text changes in it is still there for the next.
    return {std::move(sample), [read, bare = std::make_shared<BareApp>()](const Input& input) {
                for (const auto& [place, text] : input) {
                    read(bare->host, text);
                }
                // The messages are taken and dropped, so that they do not pile up over many runs.
                for (const auto level :
                     {Platform::LogLevel::Info, Platform::LogLevel::Warning, Platform::LogLevel::Error}) {
                    bare->host.TakeLog(level);
                }
            }};
}

void ReadTimeSpan(Host::HeadlessHost& /*host*/, const std::string& text) {
    std::optional<UnitTimeSpan> span = UnitTimeSpan::TryParse(text);
    if (!span) {
        return;
    }
    Require(std::isfinite(span->ToTotalSeconds()), "a time span has no length");
    // The number and the length must have the same sign, or one of them be 0: -2 weeks is a
    // negative number with a negative length.
    Require(span->Value() * span->ToTotalSeconds() >= 0, "a time span has changed its sign");
    span->ConvertToProperTimeUnit(/*useWeek=*/true);
    std::string written = span->ToString();
    // Commas are removed before reading back. Only whether the text can be read is tested, not
    // whether it gives the same span.
    std::erase(written, ',');
    Require(UnitTimeSpan::TryParse(written).has_value(), "a time span is written as a text that cannot be read");
}

void ReadVersion(Host::HeadlessHost& host, const std::string& text) {
    if (const std::optional<Version> version = ParseVersion(text)) {
        // A text that no longer parses gives an empty optional, which differs from the version and
        // so fails as well.
        Require(ParseVersion(fmt::format("{}", fmt::join(*version, "."))) == version, "a version does not read back");
    }
    ZandrixVersion::CompareToCurrentEngineVersion(text);
    // Set before the platform calls below, and also for texts that ParseVersion refused.
    host.info.osText = "Android OS " + text;
    PlatformUtility::IsSameVersionOrHigher(Platform::Os::Android, text);
    PlatformUtility::GetInstallerPackageName();
}

void ReadSchedule(Host::HeadlessHost& /*host*/, const std::string& text) {
    Notification::ReengagementRemoteConfig schedule;
    try {
        Engine::FromJson(text, "the schedule", schedule);
    } catch (const Engine::DataError&) {
        return;
    }
    for (const auto& entry : schedule.GetValidNotifications()) {
        // A count of 1 needs no interval, while a count of 0, or of 2 with an interval of 0,
        // fails.
        Require(entry.RepeatCount() == 1 || (entry.RepeatCount() > 1 && entry.RepeatInterval().count() > 0),
                "a notification repeats never or without a pause");
    }
    auto& manager = Notification::ReengagementNotificationManager::Instance();
    if (manager.ValidateReengagementRemoteConfig(schedule, /*isForCheck=*/false)) {
        manager.ScheduleReengagementNotifications();
        // Cancels what was just scheduled, as the next text meets the same manager.
        manager.HideAndCancelReengagementNotifications();
    }
}

} // namespace

Target TimeSpans() {
    return EachOf({{"short", "90s"}, {"fraction", "1.5 h"}, {"negative", " -2 Weeks"}}, ReadTimeSpan);
}

Target Versions() {
    return EachOf({{"app", "1.20.3"}, {"engine", "1.0.0f1"}, {"system", "13 / API-33 (TQ3A.230901)"}}, ReadVersion);
}

Target Schedules() {
    const std::string schedule = R"({"notifications": [
        {"title": "Hello", "body": "Come back", "badge": 1, "delay": "1d", "time": "1.19:00:30.5", "repeat": "4dx2"},
        {"body": "Soon", "delay": "90 min", "repeat": "12hx3"}]})";
    return EachOf({{"reengagement", schedule}}, ReadSchedule);
}

} // namespace Fuzz
