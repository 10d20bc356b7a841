#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Analytics/AnalyticsAdapter.h"
#include "sdk/Analytics/AttributionData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::Ads {
class AdRevenue;
}

namespace Zandrix::Analytics {

/// The hub that every analytics event passes. It offers the event to each of its adapters, and remembers its name so
/// that some events are sent only once in an install. Main thread only.
class AnalyticsManager : public AnalyticsAdapter {
public:
    static constexpr std::string_view EventLogDataKey = "AnalyticsManagerEventLog";
    static constexpr std::string_view AttributionDataKey = "AnalyticsManagerAttribution";

    struct EventLogData {
        static void Describe(Engine::Fields<EventLogData>& fields);

        bool Contains(std::string_view name) const;
        /// False when the name is there already.
        bool Add(std::string_view name);

        std::vector<std::string> SentEventNames; ///< In the order first sent.
    };

    using AttributionData = Analytics::AttributionData;

    static AnalyticsManager& Instance();
    static AnalyticsManager CreateForRelease();
    static AnalyticsManager CreateForDebug();

    /// Both ignore what is not an `AnalyticsAdapter`.
    void AddAdapter(const std::shared_ptr<IAdapter>& adapter);
    void RemoveAdapter(const std::shared_ptr<IAdapter>& adapter);

    /// Starts the reporting services, which hold what they are sent until then.
    void Activate(bool active) override;

    /// True when any adapter accepted the event.
    bool _SendEvent(const IEventKey& eventKey, const EventValues& values) override;
    /// As `SendEvent`, unless an event of that name was ever sent before.
    template <class... T>
    bool SendUniqueEvent(const EventKey<T...>& eventKey, EventArgument<T>... values) {
        return _SendUniqueEvent(eventKey, {T(values)...});
    }
    /// Reports one paid impression, unless its amount is nothing or beyond belief.
    void SendAdRevenueEvent(const Ads::AdRevenue& revenue);

    void SaveAttribution(const std::string& adNetwork, const std::string& campaign, std::optional<double> costAmount,
                         const std::string& costCurrency);
    std::string GetInitialAttributionNetwork() const { return attrData ? attrData->InitialNetwork : ""; }
    std::string GetInitialAttributionCampaign() const { return attrData ? attrData->InitialCampaign : ""; }
    std::string GetInitialAttributionCostCurrency() const { return attrData ? attrData->InitialCostCurrency : ""; }
    std::optional<double> GetInitialAttributionCostAmount() const {
        return attrData ? attrData->InitialCostAmount : std::nullopt;
    }
    /// The cost of the install, such as "1.50 USD"; empty when it is not known.
    std::string GetInitialAttributionCPI() const;

    std::vector<std::string> GetSentEventNames() const;
    void LoadData();
    /// Stores the log of sent events.
    void SaveData() const;
    /// True when the name was new to the log.
    bool AddLog(std::string_view eventName);

private:
    static AttributionData LoadAttribution();

    bool _SendUniqueEvent(const IEventKey& eventKey, const EventValues& values);

    std::vector<std::shared_ptr<AnalyticsAdapter>> adapters;
    // Both are empty until loaded, so that an empty record never replaces a stored one.
    std::optional<EventLogData> eventData;
    std::optional<AttributionData> attrData;
};

} // namespace Zandrix::Analytics
