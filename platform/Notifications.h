/*
 * Lays down how the app registers channels and schedules its own notifications, to be implemented
 * for each platform. A notification names its channel by `channelId`, which matches `Channel::id`.
 * Waiting and displayed notifications are cancelled by separate calls.
 */
#pragma once

#include <chrono>
#include <string>

namespace Platform {

/// The device's centre for notifications that the app schedules itself.
class Notifications {
public:
    // The numbers skip 1, so a cast from an int can give a value without a name.
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string channelId;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        int number = 0; ///< Shown as a badge.
        // Whole seconds of UTC, not local time; left unset, it is the epoch of 1970.
        std::chrono::sys_seconds fireTime;
    };

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

} // namespace Platform
