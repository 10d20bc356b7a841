#pragma once

#include <chrono>
#include <string>

namespace Zandrix::Notification {

/// A local date and time, with room for the distant ones that a schedule can name.
using FireTime = std::chrono::local_time<std::chrono::milliseconds>;

/// A platform's way to notifications that the app schedules itself.
class ILocalPushNotification {
public:
    virtual ~ILocalPushNotification() = default;

    virtual void Init() = 0;
    virtual bool InitializedLocalPushNotification() const = 0;
    /// Cancels every notification of the app, scheduled or displayed.
    virtual void AllClear() = 0;
    /// `elapsedTime` counts from now.
    virtual void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                 std::chrono::seconds elapsedTime) = 0;
    virtual void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                 FireTime dateTime) = 0;
};

} // namespace Zandrix::Notification
