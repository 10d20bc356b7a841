#pragma once

#include "engine/core/Event.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/Notification/AndroidLocalPushNotification.h"
#include "sdk/Notification/ReengagementNotification.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zandrix::Notification {

/// Invites the player back: schedules notifications whenever the app goes to the background, and cancels them when
/// it returns.
class ReengagementNotificationManager : public SettingsObject<ReengagementNotificationManager> {
public:
    /// Where a development build takes its schedule from.
    enum class Mode { DefaultJson = 0, RemoteConfig = 1 };

    static constexpr std::string_view ReengagementRemoteConfigKey = "reengagement";
    /// The most that one suspend schedules, whatever the schedule asks for. The soonest are kept.
    static constexpr int MaxScheduledCount = 500;

    static void Describe(Engine::Fields<ReengagementNotificationManager>& fields);

    ~ReengagementNotificationManager() override;

    void Init() override;

    bool UseNotifications() const { return useNotifications; }
    ILocalPushNotification& LocalPushNotification() { return localPushNotification; }

    /// Takes the schedule from remote configuration, or else from the settings.
    void LoadReengagementNotifications();
    /// True when the schedule has a valid entry; it is then put in force, unless `isForCheck`.
    bool ValidateReengagementRemoteConfig(std::optional<ReengagementRemoteConfig> config, bool isForCheck);
    /// Checks the schedule of the settings.
    bool DecodeDefaultReengagementRemoteConfigJson();

    void ScheduleReengagementNotifications();
    void HideAndCancelReengagementNotifications();

private:
    std::optional<ReengagementRemoteConfig> ParseDefault() const;
    void SubscribeToPush();
    void ShowLog(std::string_view message) const;

    bool useNotifications = true;
    std::string defaultReengagementRemoteConfigJson;
    bool showsDebugLog = false; ///< Has an effect only in a development build.
    Mode modeInDevelopmentBuild = Mode::DefaultJson;

    std::optional<ReengagementRemoteConfig> reengagementConfig;
    AndroidLocalPushNotification localPushNotification;
    Engine::Subscription onSuspend = Engine::Subscription::None;
    Engine::Subscription onResume = Engine::Subscription::None;
    std::function<void()> unsubscribeFromPush;
};

} // namespace Zandrix::Notification
