#pragma once

#include "platform/Attribution.h"
#include "sdk/Analytics/ActivationGate.h"
#include "sdk/Analytics/EventKey.h"

#include <functional>
#include <string>

namespace Zandrix::Ads {
class AdRevenue;
}

namespace Zandrix::Analytics {

/// The bridge to the attribution service. It holds every call until the service has started, which in a development
/// build it never does. Main thread only.
class AdjustAnalytics {
public:
    static AdjustAnalytics& Instance();

    /// Adds the pair for the service's own callbacks and for its partners.
    static void AddParameter(Platform::Attribution::Event& event, const std::string& key, const std::string& value);

    bool IsActivated() const { return isActivated; }
    void Activate(bool active, const std::string& appToken);
    void DoAfterActivated(std::function<void()> action) { gate.Pass(std::move(action)); }
    void DeactivateAdjust();

    /// An event with no token in the table is dropped.
    void SendEvent(const IEventKey& eventKey, const EventValues& values);
    void SendAdRevenueEvent(const Ads::AdRevenue& revenue);
    void UpdateConversionValue(int value);

private:
    bool isActivated = false;
    ActivationGate gate;
};

} // namespace Zandrix::Analytics
