#pragma once

#include "sdk/Analytics/ActivationGate.h"
#include "sdk/Analytics/EventKey.h"
#include "sdk/Common/ActiveState.h"

#include <functional>
#include <string>
#include <string_view>

namespace Zandrix::Ads {
class AdRevenue;
}

namespace Zandrix::Analytics {

/// The bridge to the app-services suite. It holds every call until the suite is up, and is the signal that remote
/// configuration and push messages wait for. Main thread only.
class FirebaseAnalytics {
public:
    /// Receives the token, or what went wrong.
    using TokenHandler = std::function<void(bool success, const std::string& result)>;

    static FirebaseAnalytics& Instance();

    bool IsActivated() const { return state == ActiveState::Activated; }
    /// `active` says whether a release build collects analytics and crash reports.
    void Activate(bool active);
    void DoAfterActivated(std::function<void()> action);
    /// `action` receives false when `timeout` seconds of game time pass first.
    void DoAfterActivated(std::function<void(bool)> action, float timeout);

    void SendEvent(const IEventKey& eventKey, const EventValues& values);
    void SendAdRevenueEvent(const Ads::AdRevenue& revenue);

    void SetUserId(std::string_view userId);
    void SetUserProperty(std::string_view property, std::string_view value);
    /// Has an effect once in an install.
    void SetUserPropertyOfAdjustId(std::string_view id);
    void SetUserPropertyOfAttribution(std::string_view adNetwork, std::string_view campaign);
    void SetUserPropertyOfFirstInstallVersion(std::string_view version);
    void SetUserPropertyOfFirstInstallTime(std::string_view time);
    void SetUserPropertyOfFirstOpen();

    /// Fetches the installation token, which only `done` gets to see. `done` may be empty.
    void GetToken(TokenHandler done, bool forceRefresh = false);

private:
    void OnDependenciesAvailable(bool active);
    void LogEvent(std::string name, Platform::EventParameters parameters);

    ActiveState state = ActiveState::Idle;
    ActivationGate gate;
};

} // namespace Zandrix::Analytics
