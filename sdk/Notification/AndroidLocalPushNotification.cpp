/*
 * Schedules and cancels the app's own notifications through the platform's service. Init registers
 * the channel that every notification here names, so it has to run before anything is scheduled.
 * Permission request, clearing and scheduling also depend on a switch in
 * ReengagementNotificationManager, which is asked anew at each call. The overload that takes a
 * date turns it into a delay and calls the other, so both end in the same Schedule call.
 */
#include "sdk/Notification/AndroidLocalPushNotification.h"

#include "engine/core/Time.h"
#include "platform/Notifications.h"
#include "platform/Permissions.h"
#include "sdk/Notification/ReengagementNotificationManager.h"

#include <fmt/chrono.h>

namespace Zandrix::Notification {

namespace {

using Platform::Notifications;
using Platform::Permissions;

Notifications& Centre() {
    return Engine::Service<Notifications>();
}

} // namespace

void AndroidLocalPushNotification::Init() {
    // The channel is registered even with the switch off; only the permission request below
    // depends on it.
    Centre().RegisterChannel({ChannelId, ChannelName, ChannelDescription, Notifications::Importance::High});
    Engine::Log::Info("AndroidLocalPushNotification: registered the channel {}", ChannelId);
    if (UseNotifications()) {
        Engine::Service<Permissions>().Request(Permissions::PostNotifications, [](Permissions::Answer answer) {
            Engine::Log::Info("Permission{}", Engine::EnumName(answer));
        });
    }
    // Set without waiting for the user's answer, so the flag says that Init has run, not that
    // notifications are permitted.
    initializedLocalPushNotification = true;
}

void AndroidLocalPushNotification::AllClear() {
    // With the switch off nothing is cancelled, so what was scheduled earlier stays scheduled.
    if (!UseNotifications()) {
        return;
    }
    Centre().CancelAllScheduled();
    Engine::Log::Info("AndroidLocalPushNotification: cancelled all scheduled notifications");
    Centre().CancelAllDisplayed();
    Engine::Log::Info("AndroidLocalPushNotification: cancelled all displayed notifications");
}

void AndroidLocalPushNotification::SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                                   std::chrono::seconds elapsedTime) {
    if (!UseNotifications()) {
        return;
    }
    // The current time is rounded to the nearest second before the delay is added: 10:00:00.600
    // and 60 seconds give 10:01:01.
    const std::chrono::sys_seconds fireTime =
        std::chrono::round<std::chrono::seconds>(Engine::Time::UtcNow()) + elapsedTime;
    Centre().Schedule({
        .channelId = ChannelId,
        .title = title,
        .text = message,
        .smallIcon = "ic_stat_notify_small",
        .largeIcon = "ic_stat_notify_large",
        .number = badgeCount,
        .fireTime = fireTime,
    });
    Engine::Log::Info("AndroidLocalPushNotification.SetNotification: {:%F %T} UTC, {}, {}",
                      fmt::gmtime(fireTime.time_since_epoch().count()), title, message);
}

void AndroidLocalPushNotification::SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                                   FireTime dateTime) {
    // Both times are local, so their difference is the delay. At 12:00:00.400, a date of
    // 12:00:10.000 is 9.6 seconds away and becomes 10. A past date gives a delay of zero or less,
    // which is passed on unchanged.
    const FireTime now = std::chrono::floor<FireTime::duration>(Engine::Time::LocalNow());
    SetNotification(title, message, badgeCount, std::chrono::round<std::chrono::seconds>(dateTime - now));
}

bool AndroidLocalPushNotification::UseNotifications() {
    return ReengagementNotificationManager::Instance().UseNotifications();
}

} // namespace Zandrix::Notification
