#include "sdk/Analytics/AnalyticsManager.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "sdk/Ads/AdRevenue.h"
#include "sdk/Analytics/Adapters/ServiceAdapters.h"
#include "sdk/Analytics/AdjustEventManager.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Storages/TextValue.h"

#include <algorithm>

namespace Zandrix::Analytics {

namespace {

namespace Prefs = IOUtility::EncryptedPrefs;

/// No single impression earns this much; some Android ad networks report it all the same.
constexpr double ImplausibleRevenue = 1.0;

struct Slot {
    std::optional<AnalyticsManager> instance;
};

} // namespace

void AnalyticsManager::EventLogData::Describe(Engine::Fields<EventLogData>& fields) {
    fields.Add("SentEventNames", &EventLogData::SentEventNames);
}

bool AnalyticsManager::EventLogData::Contains(std::string_view name) const {
    return std::ranges::find(SentEventNames, name) != SentEventNames.end();
}

bool AnalyticsManager::EventLogData::Add(std::string_view name) {
    if (Contains(name)) {
        return false;
    }
    SentEventNames.emplace_back(name);
    return true;
}

AnalyticsManager& AnalyticsManager::Instance() {
    std::optional<AnalyticsManager>& instance = Engine::AppLocal<Slot>().instance;
    if (!instance) {
        instance = PlatformUtility::IsDevelopmentBuild() ? CreateForDebug() : CreateForRelease();
        instance->LoadData();
    }
    return *instance;
}

AnalyticsManager AnalyticsManager::CreateForRelease() {
    using namespace Adapters;
    AnalyticsManager manager;
    manager.adapters = {std::make_shared<LogAnalyticsAdapter>(), AdjustAnalyticsAdapter::CreateDefault(),
                        FirebaseAnalyticsAdapter::CreateDefault(), FacebookAnalyticsAdapter::CreateDefault(),
                        EngineAnalyticsAdapter::CreateDefault()};
    return manager;
}

AnalyticsManager AnalyticsManager::CreateForDebug() {
    using namespace Adapters;
    AnalyticsManager manager;
    manager.adapters = {std::make_shared<LogAnalyticsAdapter>(), FirebaseAnalyticsAdapter::CreateDefault()};
    return manager;
}

void AnalyticsManager::AddAdapter(const std::shared_ptr<IAdapter>& adapter) {
    if (auto known = std::dynamic_pointer_cast<AnalyticsAdapter>(adapter)) {
        adapters.push_back(std::move(known));
    }
}

void AnalyticsManager::RemoveAdapter(const std::shared_ptr<IAdapter>& adapter) {
    const auto found = std::ranges::find(adapters, std::dynamic_pointer_cast<AnalyticsAdapter>(adapter));
    if (found != adapters.end()) {
        adapters.erase(found);
    }
}

void AnalyticsManager::Activate(bool active) {
    for (const auto& adapter : adapters) {
        adapter->Activate(active);
    }
    if (!PlatformUtility::IsDevelopmentBuild()) {
        AnalyticsServices::Instance().ActivateAdjust(active);
    }
}

bool AnalyticsManager::_SendEvent(const IEventKey& eventKey, const EventValues& values) {
    bool accepted = false;
    for (const auto& adapter : adapters) {
        AnalyticsAdapter& receiver = *adapter;
        try {
            accepted |= receiver._SendEvent(eventKey, values);
        } catch (const std::exception& error) {
            Engine::Log::Warning("Fail to send event:{0} @ {1}", eventKey.EventName(),
                                 Engine::FullTypeName(typeid(receiver)));
            Engine::Log::Warning("{}", error.what());
        }
    }
    AddLog(eventKey.EventName());
    return accepted;
}

bool AnalyticsManager::_SendUniqueEvent(const IEventKey& eventKey, const EventValues& values) {
    const bool wasSent = eventData && eventData->Contains(eventKey.EventName());
    return !wasSent && _SendEvent(eventKey, values);
}

void AnalyticsManager::SendAdRevenueEvent(const Ads::AdRevenue& revenue) {
    if (revenue.Revenue <= 0) {
        return;
    }
    if (Engine::CurrentDevice().Info().os == Platform::Os::Android && revenue.Revenue >= ImplausibleRevenue) {
        SendEvent(DefaultEventKeys::InvalidRevenueKey, revenue.Revenue, revenue.CurrencyCode,
                  fmt::format("IAA, {0}, {1}", Engine::EnumName(revenue.AdType), revenue.AdNetwork));
        return;
    }
    AnalyticsServices::Instance().SendAdRevenueEvent(revenue);
}

void AnalyticsManager::SaveAttribution(const std::string& adNetwork, const std::string& campaign,
                                       std::optional<double> costAmount, const std::string& costCurrency) {
    if (adNetwork.empty() && campaign.empty()) {
        return;
    }
    FirebaseAnalytics::Instance().SetUserPropertyOfAttribution(adNetwork, campaign);

    AttributionData& record = attrData ? *attrData : attrData.emplace(LoadAttribution());
    const bool hasCost = costAmount > 0;
    if (record.InitialNetwork.empty() && !adNetwork.empty() && Storages::LowerCased(adNetwork) != "organic") {
        record.InitialNetwork = adNetwork;
        if (record.InitialCampaign.empty()) {
            record.InitialCampaign = campaign;
        }
        if (hasCost) {
            record.InitialCostAmount = costAmount;
            record.InitialCostCurrency = costCurrency;
        }
    }
    if (!adNetwork.empty()) {
        record.LatestNetwork = adNetwork;
    }
    if (!campaign.empty()) {
        record.LatestCampaign = campaign;
    }
    if (hasCost) {
        record.LatestCostAmount = costAmount;
        record.LatestCostCurrency = costCurrency;
    }
    Prefs::SaveEncryptedObject(AttributionDataKey, record);
}

std::string AnalyticsManager::GetInitialAttributionCPI() const {
    const std::optional<double> amount = GetInitialAttributionCostAmount();
    return amount > 0 ? fmt::format("{0:.2f} {1}", *amount, GetInitialAttributionCostCurrency()) : "";
}

std::vector<std::string> AnalyticsManager::GetSentEventNames() const {
    return eventData ? eventData->SentEventNames : std::vector<std::string>{};
}

void AnalyticsManager::LoadData() {
    attrData = LoadAttribution();
    eventData = Prefs::LoadEncryptedObject<EventLogData>(EventLogDataKey);
    if (!eventData) {
        eventData.emplace();
        if (AdjustEventManager::Exists()) {
            eventData->SentEventNames = AdjustEventManager::Instance().GetSentEventIdsInObsolescence();
        }
    }
}

void AnalyticsManager::SaveData() const {
    if (eventData) {
        Prefs::SaveEncryptedObject(EventLogDataKey, *eventData);
    }
}

bool AnalyticsManager::AddLog(std::string_view eventName) {
    if (!eventData || !eventData->Add(eventName)) {
        return false;
    }
    // Reporting an event never fails its sender, even on a full disk.
    Engine::Guarded(nullptr, [this] { SaveData(); });
    return true;
}

AttributionData AnalyticsManager::LoadAttribution() {
    return Prefs::LoadEncryptedObject<AttributionData>(AttributionDataKey).value_or(AttributionData{});
}

} // namespace Zandrix::Analytics
