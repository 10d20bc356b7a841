#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Notification/ILocalPushNotification.h"
#include "sdk/RemoteConfig/RemoteConfigJson.h"

#include <chrono>
#include <string>
#include <vector>

namespace Zandrix::Notification {

/// One entry of the schedule of notifications that invite the player back. See `docs/services.md`.
class ReengagementNotification {
public:
    enum class NotificationType { Undefined = -1, Delayed = 0, Timed = 1 };

    static constexpr char RepeatSplitter = 'x';
    /// The count of a repeat that names none.
    static constexpr int MaxRepeatCount = 100;

    static void Describe(Engine::Fields<ReengagementNotification>& fields);

    /// Reads the entry's texts, once, and warns of what is wrong with them. What follows holds only after it.
    bool Validate();
    /// True when the entry is well formed and its first time lies ahead.
    bool IsValid();

    const std::string& Title() const { return title; }
    const std::string& Body() const { return body; }
    int Badge() const { return badge; }
    NotificationType Type() const { return _type; }
    std::chrono::milliseconds RepeatInterval() const { return _repeatInterval; }
    int RepeatCount() const { return _repeatCount; }
    /// When it would first fire if it were scheduled now.
    FireTime Schedule() const;

private:
    bool ValidateSchedule();
    bool ValidateRepeat();

    std::string title;
    std::string body;
    int badge = 0;
    std::string delay;
    std::string time;
    std::string repeat;

    std::chrono::milliseconds _delay{0};
    std::chrono::milliseconds _time{0};
    std::chrono::milliseconds _repeatInterval{0};
    int _repeatCount = 0;
    NotificationType _type = NotificationType::Undefined;
    bool isValid = false;
    bool isValidated = false;
};

/// The whole schedule.
class ReengagementRemoteConfig : public RemoteConfig::RemoteConfigJson {
public:
    static void Describe(Engine::Fields<ReengagementRemoteConfig>& fields);

    /// Drops the entries that are not valid now, for good.
    const std::vector<ReengagementNotification>& GetValidNotifications();
    std::string ToString() const;

private:
    std::vector<ReengagementNotification> notifications;
};

} // namespace Zandrix::Notification
