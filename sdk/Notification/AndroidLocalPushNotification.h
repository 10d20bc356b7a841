/*
 * Declares the Android implementation of ILocalPushNotification, whose only state of its own is a
 * flag set by Init.
 */
#pragma once

#include "sdk/Notification/ILocalPushNotification.h"

namespace Zandrix::Notification {

/// The bridge to Android's notification centre.
class AndroidLocalPushNotification : public ILocalPushNotification {
public:
    // Registering and scheduling both use this id and must agree on it. Android knows a channel by
    // its id, so even a corrected spelling would make a new channel, without the settings that
    // users chose for the old one.
    static constexpr const char* ChannelId = "CHANEL_ID";
    static constexpr const char* ChannelName = "AndroidNotificationChannelName";
    static constexpr const char* ChannelDescription = "AndroidNotificationChannelDescription";

    /// Registers the channel and asks for the permission.
    void Init() override;
    bool InitializedLocalPushNotification() const override { return initializedLocalPushNotification; }
    void AllClear() override;
    void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                         std::chrono::seconds elapsedTime) override;
    void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                         FireTime dateTime) override;

private:
    static bool UseNotifications();

    bool initializedLocalPushNotification = false;
};

} // namespace Zandrix::Notification
