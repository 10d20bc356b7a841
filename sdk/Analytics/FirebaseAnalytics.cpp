/*
 * Feeds the Firebase suite with analytics events, ad revenue, user ids and user properties, and
 * fetches its installation token. Activate first has the suite check its dependencies; only when
 * they are available are the collection switches set, the state moved to Activated and the gate
 * opened. Events, ids and properties pass through that gate, so callers may send them before
 * activation has finished. What they carry is captured by value, since the sending may happen
 * later. Callbacks from the suite are wrapped in OnMainThread, because the state and the gate are
 * used without locks here.
 */
#include "sdk/Analytics/FirebaseAnalytics.h"

#include "engine/core/OnMainThread.h"
#include "engine/core/Time.h"
#include "platform/AppServices.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Ads/AdRevenue.h"
#include "sdk/Analytics/DefaultEventNames.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/RemoteConfig/RemoteConfigManager.h"
#include "sdk/Storages/EncryptedPrefs.h"

#include <fmt/chrono.h>

namespace Zandrix::Analytics {

namespace {

using Platform::AppServices;
using Platform::TaskStatus;
namespace UserPropertyName = DefaultEventKeys::UserPropertyName;

// Names a stored bool that says the property was set; the id itself is not kept under it.
constexpr std::string_view HasSetAdjustIdKey = "adjust_id";
constexpr float TokenDelaySeconds = 10;

AppServices& Service() {
    return Engine::Service<AppServices>();
}

/// The suite knows only texts, 64-bit integers and doubles.
Platform::EventValue Widen(const Platform::EventValue& value, ParameterType declared) {
    // The declared type must match what the value holds for Int, Bool and Float, or std::get
    // throws std::bad_variant_access. A parameter declared as Text accepts anything and is
    // formatted. Widening keeps the float's rounding: 0.1 arrives as about 0.100000001.
    switch (declared) {
    case ParameterType::Int:
        return std::int64_t{std::get<int>(value)};
    case ParameterType::Bool:
        return std::int64_t{std::get<bool>(value) ? 1 : 0};
    case ParameterType::Float:
        return double{std::get<float>(value)};
    case ParameterType::Long:
    case ParameterType::Double:
        return value;
    default:
        return ToText(value);
    }
}

/// Empty for a mediation that the suite does not know.
std::string_view AdPlatformOf(Ads::AdMediationType mediation, Ads::AdType adType) {
    switch (mediation) {
    case Ads::AdMediationType::IronsourceLevelplay:
        return "ironSource";
    case Ads::AdMediationType::ApplovinMax:
        // With this mediation the answer depends on the ad type: app-open ads are reported as
        // AdMob, the rest as AppLovin.
        return adType == Ads::AdType::AppOpen ? "AdMob" : "AppLovin";
    default:
        return {};
    }
}

void ReportToken(const FirebaseAnalytics::TokenHandler& done, TaskStatus status, const std::string& token) {
    const bool isCompleted = status == TaskStatus::Completed;
    Engine::Log::Info("FirebaseInstallations: GetTokenAsync.task.Status: {}", Engine::EnumName(status));
    Engine::Log::Info("FirebaseInstallations: GetTokenAsync.task.IsCanceled: {}",
                      ToText(status == TaskStatus::Canceled));
    Engine::Log::Info("FirebaseInstallations: GetTokenAsync.task.IsFaulted: {}", ToText(status == TaskStatus::Faulted));
    Engine::Log::Info("FirebaseInstallations: GetTokenAsync.task.IsCompleted: {}", ToText(isCompleted));
    if (done) {
        // Without success the second argument is a message instead of a token, so the handler must
        // look at the bool first.
        done(isCompleted, isCompleted ? token : "GetTokenAsync's is not completed.");
    }
    Engine::Log::Info("FirebaseInstallations: GetFirebaseToken END");
}

void RequestToken(const FirebaseAnalytics::TokenHandler& done, bool forceRefresh) {
    Engine::Log::Info("FirebaseInstallations: GetFirebaseToken START");
    Service().CheckAndFixDependencies(Engine::OnMainThread([done, forceRefresh](AppServices::DependencyStatus status) {
        Engine::Log::Info("FirebaseInstallations: CheckAndFixDependenciesAsync.task.Status: {}",
                          Engine::EnumName(status));
        // Nested in the first callback so that the token is requested only after the dependency
        // check has answered. bind_front fixes the handler, and the status and token follow as the
        // remaining arguments.
        Service().RequestInstallationToken(forceRefresh, Engine::OnMainThread(std::bind_front(ReportToken, done)));
    }));
}

} // namespace

FirebaseAnalytics& FirebaseAnalytics::Instance() {
    return Engine::AppLocal<FirebaseAnalytics>();
}

void FirebaseAnalytics::Activate(bool active) {
    if (state != ActiveState::Idle) {
        return;
    }
    // Leaves Idle before the check starts, so a second call while it is pending cannot start
    // another.
    state = ActiveState::Activating;
    Service().CheckAndFixDependencies(Engine::OnMainThread([this, active](AppServices::DependencyStatus status) {
        if (status == AppServices::DependencyStatus::Available) {
            OnDependenciesAvailable(active);
        } else {
            Engine::Log::Error("[FirebaseAnalytics] Could not resolve all Firebase dependencies: {0}",
                               Engine::EnumName(status));
        }
    }));
}

void FirebaseAnalytics::OnDependenciesAvailable(bool active) {
    const bool isDevelopment = PlatformUtility::IsDevelopmentBuild();
    // A development build never collects analytics and always collects crash reports, whatever
    // `active` says. In other builds both follow `active`.
    Service().SetAnalyticsCollectionEnabled(!isDevelopment && active);
    Service().SetCrashReportCollectionEnabled(isDevelopment || active);
    state = ActiveState::Activated;
    // The switches above must be set first, because opening the gate releases the waiting events
    // and they should fall under the chosen setting.
    gate.Open();
    if (RemoteConfig::RemoteConfigManager::Exists()) {
        RemoteConfig::RemoteConfigManager::Instance().FetchAsyncAndActivateForABTest(true);
    }
}

void FirebaseAnalytics::DoAfterActivated(std::function<void()> action) {
    gate.Pass(std::move(action));
}

void FirebaseAnalytics::DoAfterActivated(std::function<void(bool)> action, float timeout) {
    // Bypasses the gate: the wait watches IsActivated() and has a time limit, which the gate's own
    // overload lacks.
    DoAfterFlagActivated(
        ApplicationStatusDetector::Instance(), [this] { return IsActivated(); }, std::move(action), timeout);
}

void FirebaseAnalytics::SendEvent(const IEventKey& eventKey, const EventValues& values) {
    Platform::EventParameters parameters;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Value, name and type are matched by index, and at() throws if there are more values than
        // parameters. Equal names are not merged here, unlike in the Facebook bridge.
        parameters.push_back({eventKey.ParameterNames().at(i), Widen(values[i], eventKey.ParameterTypes().at(i))});
    }
    LogEvent(eventKey.EventName(), std::move(parameters));
}

void FirebaseAnalytics::SendAdRevenueEvent(const Ads::AdRevenue& revenue) {
    const Ads::AdMediationType mediation = Ads::AdManager::Instance().MediationType();
    const std::string platform(AdPlatformOf(mediation, revenue.AdType));
    // An unsupported mediation is logged and nothing is sent, so no revenue is reported under an
    // empty platform.
    if (platform.empty()) {
        Engine::Log::Error("FirebaseAnalytics.SendAdRevenueEvent: Not Supported Mediation: {}",
                           Engine::EnumName(mediation));
        return;
    }
    const std::string& format = revenue.AdFormat();
    // These names do not pass through an event key, so nothing cleans them: they must be valid as
    // written.
    LogEvent("ad_impression", {{"ad_platform", platform},
                               {"ad_source", revenue.AdNetwork},
                               {"ad_unit_name", revenue.AdUnitId},
                               {"ad_format", format},
                               {"value", revenue.Revenue},
                               {"currency", revenue.CurrencyCode}});
}

void FirebaseAnalytics::LogEvent(std::string name, Platform::EventParameters parameters) {
    DoAfterActivated(
        [name = std::move(name), parameters = std::move(parameters)] { Service().LogEvent(name, parameters); });
}

void FirebaseAnalytics::SetUserId(std::string_view userId) {
    // An empty id is refused before it reaches the gate, so this method cannot be used to clear an
    // id set earlier.
    if (userId.empty()) {
        Engine::Log::Error("FirebaseAnalytics.SetUserId: User ID is null.");
        return;
    }
    DoAfterActivated([id = std::string(userId)] {
        Service().SetAnalyticsUserId(id);
        Service().SetCrashReportUserId(id);
    });
}

void FirebaseAnalytics::SetUserProperty(std::string_view property, std::string_view value) {
    DoAfterActivated(
        [name = std::string(property), text = std::string(value)] { Service().SetUserProperty(name, text); });
}

void FirebaseAnalytics::SetUserPropertyOfAdjustId(std::string_view id) {
    // Once the flag is stored, later ids are ignored, even different ones.
    if (IOUtility::EncryptedPrefs::LoadEncryptedBool(HasSetAdjustIdKey)) {
        return;
    }
    DoAfterActivated([this, text = std::string(id)] {
        SetUserProperty(UserPropertyName::AdjustId, text);
        // Saved inside the gated action, not when the method is called: if the app ends before
        // activation, the flag stays unset and the next run tries again.
        IOUtility::EncryptedPrefs::SaveEncryptedBool(HasSetAdjustIdKey, true);
    });
}

void FirebaseAnalytics::SetUserPropertyOfAttribution(std::string_view adNetwork, std::string_view campaign) {
    SetUserProperty(UserPropertyName::AdNetwork, adNetwork);
    SetUserProperty(UserPropertyName::Campaign, campaign);
}

void FirebaseAnalytics::SetUserPropertyOfFirstInstallVersion(std::string_view version) {
    SetUserProperty(UserPropertyName::FirstInstallVersion, version);
}

void FirebaseAnalytics::SetUserPropertyOfFirstInstallTime(std::string_view time) {
    SetUserProperty(UserPropertyName::FirstInstallTime, time);
}

void FirebaseAnalytics::SetUserPropertyOfFirstOpen() {
    // Steps back from the current UTC time by the engine's running time. If that is 90.4 seconds,
    // it is rounded to 90, and a call at 12:01:00 yields 11:59:30, so the hour sent is 11. Whole
    // seconds are needed because a time point counted in doubles does not convert to the system
    // clock's own type.
    const auto played = std::chrono::round<std::chrono::seconds>(std::chrono::duration<double>(Engine::Time::Now()));
    const std::time_t opened = std::chrono::system_clock::to_time_t(Engine::Time::UtcNow() - played);
    SetUserProperty(UserPropertyName::FirstOpenTime, fmt::format("{:%Y%m%d%H}", fmt::gmtime(opened)));
}

void FirebaseAnalytics::GetToken(TokenHandler done, bool forceRefresh) {
    // In the editor the handler is never called, so callers must not wait for it there.
    if (Engine::CurrentDevice().Info().isEditor) {
        return;
    }
    DoAfterActivated([done = std::move(done), forceRefresh] {
        // The ten seconds start once activation is done, not when GetToken is called, so the token
        // comes later than that at the earliest.
        DoAfterSecondsRealtime(ApplicationStatusDetector::Instance(), TokenDelaySeconds,
                               [done, forceRefresh] { RequestToken(done, forceRefresh); });
    });
}

} // namespace Zandrix::Analytics
