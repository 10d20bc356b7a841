/*
 * Loads a schedule of notifications and keeps it in force across the app's suspends and resumes.
 * Init prepares the local notifications and, once they are ready, loads the schedule from remote
 * configuration or the settings; a schedule with valid entries is stored and hooks the lifecycle
 * events. Each suspend then plans firing times from that moment and hands them over, and a resume
 * clears them. Push messages are a separate path that is merely logged.
 */
#include "sdk/Notification/ReengagementNotificationManager.h"

#include "engine/core/OnMainThread.h"
#include "platform/Push.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/RemoteConfig/RemoteConfigManager.h"

#include <algorithm>
#include <utility>

namespace Zandrix::Notification {

namespace {

// Borrows its entry from the planned list, so it must be used up before that list is changed or
// filtered again.
struct Firing {
    const ReengagementNotification* notification;
    FireTime time;
};

/// Entry by entry; or, when there are more than `limit`, that many of the soonest.
std::vector<Firing> PlanFirings(const std::vector<ReengagementNotification>& notifications, int limit) {
    std::vector<Firing> firings;
    std::int64_t wanted = 0;
    for (const ReengagementNotification& notification : notifications) {
        const FireTime first = notification.Schedule();
        // An entry's firings come in order of time, so those past the limit could not be among the
        // soonest. A first firing on Monday at 10:00 with an interval of one day and a count of 3
        // gives 10:00 on Monday, Tuesday and Wednesday.
        for (int i = 0; i < std::min(notification.RepeatCount(), limit); ++i) {
            firings.push_back({&notification, first + i * notification.RepeatInterval()});
        }
        // Counts what was asked for, not what is kept, for the warning below. It has 64 bits
        // because configured counts may add up to more than an int holds.
        wanted += notification.RepeatCount();
        // Trimming after each entry keeps the list to twice the limit at most. With a limit of
        // 500, entries of 300 and 400 make 700 firings, of which the 500 soonest stay. A dropped
        // firing cannot come back in, as later entries only add competitors. The sort is stable,
        // so ties keep the order of the entries.
        if (wanted > limit) {
            std::ranges::stable_sort(firings, {}, &Firing::time);
            firings.resize(limit);
        }
    }
    if (wanted > limit) {
        Engine::Log::Warning("ReengagementNotificationManager: scheduling only the first {} of {} notifications.",
                             limit, wanted);
    }
    return firings;
}

} // namespace

void ReengagementNotificationManager::Describe(Engine::Fields<ReengagementNotificationManager>& fields) {
    using Manager = ReengagementNotificationManager;
    fields.Add("useNotifications", &Manager::useNotifications)
        .Add("defaultReengagementRemoteConfigJson", &Manager::defaultReengagementRemoteConfigJson)
        .Add("showsDebugLog", &Manager::showsDebugLog)
        .Add("modeInDevelopmentBuild", &Manager::modeInDevelopmentBuild);
}

ReengagementNotificationManager::~ReengagementNotificationManager() {
    // Empty unless SubscribeToPush has run. The push handlers hold `this`, so the subscription
    // must not outlive the manager.
    if (unsubscribeFromPush) {
        unsubscribeFromPush();
    }
}

void ReengagementNotificationManager::Init() {
    // The flag is set even when notifications are switched off, so a later call does nothing
    // either.
    if (std::exchange(isInitialized, true) || !useNotifications) {
        return;
    }
    localPushNotification.Init();
    const auto isReady = [this] { return localPushNotification.InitializedLocalPushNotification(); };
    // Loading waits for the local notifications to report that they are ready, since a loaded
    // schedule may be handed to them at the next suspend.
    DoAfterFlagActivated(ApplicationStatusDetector::Instance(), isReady, [this] { LoadReengagementNotifications(); });
    Analytics::FirebaseAnalytics::Instance().DoAfterActivated([this] { SubscribeToPush(); });
}

void ReengagementNotificationManager::SubscribeToPush() {
    // Tells that a token came but leaves the token itself out of the log.
    const auto onToken = [this](const std::string& /*token*/) { ShowLog("Received a registration token"); };
    const auto onMessage = [this](const Platform::Push::Message& message) {
        ShowLog("Received a new message");
        ShowLog("title: " + message.title);
        ShowLog("body: " + message.body);
        ShowLog("android channel_id: " + message.channelId);
        ShowLog("from: " + message.from);
        ShowLog("link: " + message.link);
        ShowLog("data:");
        for (const auto& [key, value] : message.data) {
            ShowLog(fmt::format("  {}: {}", key, value));
        }
    };
    auto& push = Engine::Service<Platform::Push>();
    // Both handlers are passed on to the main thread, where the rest of this class works.
    const int subscription = push.Subscribe({Engine::OnMainThread(onToken), Engine::OnMainThread(onMessage)});
    unsubscribeFromPush = [&push, subscription] { push.Unsubscribe(subscription); };
}

void ReengagementNotificationManager::LoadReengagementNotifications() {
    // The old schedule and its suspend hook go first, so a suspend during the fetch schedules
    // nothing. The resume hook stays: notifications scheduled earlier still have to be cleared
    // when the player returns.
    reengagementConfig.reset();
    ApplicationStatusDetector::Instance().OnSuspend.Unsubscribe(std::exchange(onSuspend, Engine::Subscription::None));

    // This mode needs no network: the schedule of the settings is used directly.
    if (PlatformUtility::IsDevelopmentBuild() && modeInDevelopmentBuild == Mode::DefaultJson) {
        ValidateReengagementRemoteConfig(ParseDefault(), false);
        return;
    }
    auto& remote = RemoteConfig::RemoteConfigManager::Instance();
    remote.FetchAsyncAndActivateFetched([this, &remote](bool /*activated*/) {
        // The outcome of the activation is not looked at, because the service may hold a value
        // even when the fetch failed. The settings step in when no config can be read.
        const auto config = remote.GetJson<ReengagementRemoteConfig>(ReengagementRemoteConfigKey);
        ValidateReengagementRemoteConfig(config ? config : ParseDefault(), false);
    });
}

bool ReengagementNotificationManager::ValidateReengagementRemoteConfig(std::optional<ReengagementRemoteConfig> config,
                                                                       bool isForCheck) {
    if (!config) {
        ShowLog("NO reengagement notifications.");
        return false;
    }
    // Filters this function's own copy, so a check leaves the schedule in force untouched.
    const std::size_t count = config->GetValidNotifications().size();
    if (count == 0) {
        ShowLog("NO valid reengagement notifications. The config may be wrong.");
        return false;
    }
    if (!isForCheck) {
        // Stored before the suspend hook is made, as the hook reads it.
        reengagementConfig = config;
        auto& lifecycle = ApplicationStatusDetector::Instance();
        // The handles are tested so that validating again replaces the schedule without hooking an
        // event twice, which would schedule each notification twice.
        if (onSuspend == Engine::Subscription::None) {
            onSuspend = lifecycle.OnSuspend.Subscribe([this] { ScheduleReengagementNotifications(); });
        }
        if (onResume == Engine::Subscription::None) {
            onResume = lifecycle.OnResume.Subscribe([this](TimeSpan) { HideAndCancelReengagementNotifications(); });
        }
    }
    ShowLog(fmt::format("{0} valid reengagement notifications. {1}", count, config->ToString()));
    return true;
}

bool ReengagementNotificationManager::DecodeDefaultReengagementRemoteConfigJson() {
    return ValidateReengagementRemoteConfig(ParseDefault(), true);
}

std::optional<ReengagementRemoteConfig> ReengagementNotificationManager::ParseDefault() const {
    // No text means that no default is configured, which is not worth a warning.
    if (defaultReengagementRemoteConfigJson.empty()) {
        return std::nullopt;
    }
    // Malformed text ends as "no schedule" with a warning, so the callers have one case to handle.
    try {
        ReengagementRemoteConfig config;
        Engine::FromJson(defaultReengagementRemoteConfigJson, "defaultReengagementRemoteConfigJson", config);
        return config;
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning("ReengagementNotificationManager: {}", error.what());
        return std::nullopt;
    }
}

void ReengagementNotificationManager::ScheduleReengagementNotifications() {
    if (!reengagementConfig) {
        return;
    }
    // Filtering and planning happen anew at each suspend, so delays count from the moment the
    // player leaves: "2d" on Monday at 10:00 fires on Wednesday at 10:00. The firings point into
    // the stored config, which must stay unchanged until the loop ends.
    const std::vector<Firing> firings = PlanFirings(reengagementConfig->GetValidNotifications(), MaxScheduledCount);
    for (const auto& [notification, time] : firings) {
        // Without a title the body takes its place, and a fixed line stands in as the body.
        const bool hasTitle = !notification->Title().empty();
        localPushNotification.SetNotification(hasTitle ? notification->Title() : notification->Body(),
                                              hasTitle ? notification->Body() : "Tap to play!", notification->Badge(),
                                              time);
    }
    ShowLog(fmt::format("Schedule and save {0} notifications in total.", firings.size()));
}

// The stored schedule is kept, so the next suspend can plan from it again.
void ReengagementNotificationManager::HideAndCancelReengagementNotifications() {
    localPushNotification.AllClear();
}

void ReengagementNotificationManager::ShowLog(std::string_view message) const {
    if (showsDebugLog && PlatformUtility::IsDevelopmentBuild()) {
        Engine::Log::Info("{}", message);
    }
}

} // namespace Zandrix::Notification
