#pragma once

#include "sdk/Analytics/ActivationGate.h"
#include "sdk/Analytics/EventKey.h"
#include "sdk/Common/ActiveState.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::Analytics {

/// The bridge to the social service. It holds every event until the service is up. Main thread only.
class FacebookAnalytics {
public:
    using NameMap = std::map<std::string_view, std::string_view>;

    // The service's standard names for some of ours.
    static const NameMap EventNameMap;
    static const NameMap ParameterNameMap;
    /// The parameters that the service adds up.
    static const std::set<std::string_view> ParamToSum;

    static FacebookAnalytics& Instance();

    /// `origin` itself when the map lacks it.
    static std::string MapName(const NameMap& map, std::string_view origin);

    // Whether the service's settings are fit for a release; both log why not.
    static bool IsValidFacebookSettings();
    static bool IsValidFacebookAppSettings(std::string_view id, std::string_view token);

    bool IsActivated() const { return state == ActiveState::Activated; }
    /// The service starts whatever `active` says.
    void Activate(bool active);
    void DoAfterActivated(std::function<void()> action) { gate.Pass(std::move(action)); }

    void SendEvent(const IEventKey& eventKey, const EventValues& values);

    void SetDataProcessingOptions(const std::vector<std::string>& options) const;
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int countryState) const;
    /// Android has no such switch.
    void SetAdvertiserTrackingEnabled(bool /*enabled*/) const {}

private:
    void OnActivated();

    ActiveState state = ActiveState::Idle;
    ActivationGate gate;
};

} // namespace Zandrix::Analytics
