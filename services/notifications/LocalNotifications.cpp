/*
 * Records notification calls in a journal and keeps the scheduled ones in a list, without
 * displaying them. No step moves a notification from scheduled to displayed: its fire time,
 * compared with the device's clock, tells which it is.
 */
#include "services/notifications/LocalNotifications.h"

#include <fmt/chrono.h>

namespace Services {

void LocalNotifications::RegisterChannel(const Channel& channel) {
    journal.Append("registerChannel", [&](const Engine::Writer& entry) {
        entry.Member("id").Set(channel.id);
        entry.Member("name").Set(channel.name);
        entry.Member("description").Set(channel.description);
        entry.Member("importance").Set(channel.importance);
    });
}

void LocalNotifications::Schedule(const Notification& notification) {
    kept.push_back(notification);
    // The count is passed on as it stands, so the fire time must be in seconds; 0 is written as
    // 1970-01-01T00:00:00Z.
    const std::tm fireTime = fmt::gmtime(notification.fireTime.time_since_epoch().count());
    journal.Append("schedule", [&](const Engine::Writer& entry) {
        entry.Member("fireTime").SetString(fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fireTime));
        entry.Member("channel").Set(notification.channelId);
        entry.Member("title").Set(notification.title);
        entry.Member("text").Set(notification.text);
        entry.Member("number").Set(notification.number);
    });
}

void LocalNotifications::CancelAllScheduled() {
    journal.Append("cancelScheduled");
    const auto now = std::chrono::floor<std::chrono::seconds>(device.Now());
    // At 100.7 seconds `now` is 100: a fire time of 101 is erased, while 100 counts as displayed
    // and stays.
    std::erase_if(kept, [now](const Notification& notification) { return notification.fireTime > now; });
}

void LocalNotifications::CancelAllDisplayed() {
    journal.Append("cancelDisplayed");
    const auto now = std::chrono::floor<std::chrono::seconds>(device.Now());
    // The exact complement of the test in `CancelAllScheduled`, so every kept notification falls
    // to one of the two calls at a given moment.
    std::erase_if(kept, [now](const Notification& notification) { return notification.fireTime <= now; });
}

} // namespace Services
