#include "sdk/Analytics/Adapters/ServiceAdapters.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "platform/EngineReporting.h"
#include "sdk/Analytics/AdjustAnalytics.h"
#include "sdk/Analytics/AdjustEventManager.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Analytics/DefaultEventNames.h"
#include "sdk/Analytics/FacebookAnalytics.h"
#include "sdk/Analytics/FirebaseAnalytics.h"

namespace Zandrix::Analytics::Adapters {

namespace {

namespace EventName = DefaultEventKeys::EventName;

Filter Named(const std::vector<std::string_view>& names) {
    return std::make_shared<EventNameFilter>(names);
}

template <class Adapter>
std::shared_ptr<Adapter> Make(const Filter& filter) {
    return std::make_shared<Adapter>(std::vector{filter});
}

} // namespace

bool LogAnalyticsAdapter::_SendEvent(const IEventKey& eventKey, const EventValues& values) {
    std::string line = fmt::format("AnalyticsEvent:{0}", eventKey.EventName());
    for (std::size_t i = 0; i < values.size(); ++i) {
        line += fmt::format(", {0}={1}", eventKey.ParameterNames().at(i), ToText(values[i]));
    }
    Engine::Log::Info("{}", line);
    return true;
}

void LogAnalyticsAdapter::Activate(bool /*active*/) {
    Engine::Log::Info("Initizalize AnalyticsServices.");
}

std::shared_ptr<AdjustAnalyticsAdapter> AdjustAnalyticsAdapter::CreateDefault() {
    const Filter hasToken = std::make_shared<EventNameFilter>(AdjustEventManager::Instance().GetIds());
    return Make<AdjustAnalyticsAdapter>(And(hasToken, Not(Named({EventName::PaidAdRevenue}))));
}

void AdjustAnalyticsAdapter::Send(const IEventKey& key, const EventValues& values) {
    AdjustAnalytics::Instance().SendEvent(key, values);
}

std::shared_ptr<FirebaseAnalyticsAdapter> FirebaseAnalyticsAdapter::CreateDefault() {
    return Make<FirebaseAnalyticsAdapter>(Not(Named({EventName::RegisterInstaller})));
}

void FirebaseAnalyticsAdapter::Activate(bool active) {
    AnalyticsServices::Instance().ActivateFirebaseAnalytics(active);
}

void FirebaseAnalyticsAdapter::Send(const IEventKey& key, const EventValues& values) {
    FirebaseAnalytics::Instance().SendEvent(key, values);
}

std::shared_ptr<FacebookAnalyticsAdapter> FacebookAnalyticsAdapter::CreateDefault() {
    return Make<FacebookAnalyticsAdapter>(std::make_shared<AllFilter>());
}

void FacebookAnalyticsAdapter::Activate(bool active) {
    AnalyticsServices::Instance().ActivateFacebookAnalytics(active);
}

void FacebookAnalyticsAdapter::Send(const IEventKey& key, const EventValues& values) {
    FacebookAnalytics::Instance().SendEvent(key, values);
}

std::shared_ptr<EngineAnalyticsAdapter> EngineAnalyticsAdapter::CreateDefault() {
    return Make<EngineAnalyticsAdapter>(std::make_shared<AllFilter>());
}

void EngineAnalyticsAdapter::Send(const IEventKey& key, const EventValues& values) {
    Platform::EventParameters parameters;
    for (std::size_t i = 0; i < values.size(); ++i) {
        SetParameter(parameters, key.ParameterNames().at(i), values[i]);
    }
    Engine::Service<Platform::EngineReporting>().ReportCustomEvent(key.EventName(), parameters);
}

TenjinAnalyticsAdapter::TenjinAnalyticsAdapter(std::set<const IEventKey*> keys)
    : FilteredAnalyticsAdapter({std::make_shared<EventKeyListFilter>(std::move(keys))}) {}

std::shared_ptr<TenjinAnalyticsAdapter> TenjinAnalyticsAdapter::CreateDefault() {
    return Make<TenjinAnalyticsAdapter>(
        Named({EventName::Play10Times, EventName::AdImpression5Times, EventName::ClearStageFirst}));
}

} // namespace Zandrix::Analytics::Adapters
