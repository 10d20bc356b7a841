#include "sdk/Analytics/AdjustAnalytics.h"

#include "engine/core/OnMainThread.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Ads/AdRevenue.h"
#include "sdk/Analytics/AdjustEventManager.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/Consent/ConsentManager.h"
#include "sdk/Storages/EncryptedPrefs.h"

#include <algorithm>

namespace Zandrix::Analytics {

namespace {

using Platform::Attribution;

constexpr int DeduplicationIdLimit = 100;
constexpr int HighestLowConversion = 21;
constexpr int HighestMediumConversion = 42;
constexpr std::string_view InstallerKey = "installer_package_name";

Attribution& Service() {
    return Engine::Service<Attribution>();
}

void SaveSource(const std::optional<Attribution::Source>& source) {
    if (source) {
        AnalyticsManager::Instance().SaveAttribution(source->network, source->campaign, source->costAmount,
                                                     source->costCurrency);
    }
}

Attribution::Configuration Configure(const std::string& appToken) {
    const bool isDevelopment = PlatformUtility::IsDevelopmentBuild();
    return {
        .appToken = appToken,
        .environment = isDevelopment ? Attribution::Environment::Sandbox : Attribution::Environment::Production,
        .logLevel = isDevelopment ? Attribution::Verbosity::Info : Attribution::Verbosity::Suppressed,
        .deduplicationIdLimit = DeduplicationIdLimit,
        .sendsInBackground = true,
        .includesCostData = true,
        .opensDeferredDeepLinks = true,
        .onSourceChanged = Engine::OnMainThread(SaveSource),
    };
}

void ReportInstallerIfChanged() {
    const std::string installer = PlatformUtility::GetInstallerPackageName();
    // The preferences read an empty text as missing, so "no installer" is told by the hub's log.
    const std::vector<std::string> sent = AnalyticsManager::Instance().GetSentEventNames();
    const bool wasReported = std::ranges::find(sent, DefaultEventKeys::EventName::RegisterInstaller) != sent.end();
    if (IOUtility::EncryptedPrefs::LoadEncryptedString(InstallerKey, wasReported ? "" : "undefined") != installer) {
        AnalyticsManager::Instance().SendEvent(DefaultEventKeys::RegisterInstallerKey, installer);
        IOUtility::EncryptedPrefs::SaveEncryptedString(InstallerKey, installer);
    }
}

/// Empty for a mediation that the service does not know.
std::string_view RevenueSourceOf(Ads::AdMediationType mediation) {
    switch (mediation) {
    case Ads::AdMediationType::ApplovinMax:
        return "applovin_max_sdk";
    case Ads::AdMediationType::IronsourceLevelplay:
        return "ironsource_sdk";
    case Ads::AdMediationType::AdmobOpenbidding:
        return "admob_sdk";
    default:
        return {};
    }
}

} // namespace

AdjustAnalytics& AdjustAnalytics::Instance() {
    return Engine::AppLocal<AdjustAnalytics>();
}

void AdjustAnalytics::AddParameter(Attribution::Event& event, const std::string& key, const std::string& value) {
    event.callbackParameters[key] = value;
    event.partnerParameters[key] = value;
}

void AdjustAnalytics::Activate(bool active, const std::string& appToken) {
    if (!active || isActivated) {
        return;
    }
    if (appToken.empty()) {
        Engine::Log::Error("AdjustAnalytics: Invalid Adjust token.");
        return;
    }
    isActivated = true;

    ApplicationStatusDetector::Instance().OnSuspend.Subscribe([] { Service().Pause(); });
    ApplicationStatusDetector::Instance().OnResume.Subscribe([](TimeSpan) { Service().Resume(); });

    Service().Start(Configure(appToken));
    Service().SetEnabled(true);
    Service().SetMeasurementConsent(!Consent::ConsentManager::HasRefusedOnPlatform());
    Service().RequestDeviceId(Engine::OnMainThread(
        [](const std::string& id) { FirebaseAnalytics::Instance().SetUserPropertyOfAdjustId(id); }));
    Service().RequestSource(Engine::OnMainThread(SaveSource));
    gate.Open();

    if (PlatformUtility::IsTargetPlatform(Platform::Os::Android)) {
        ReportInstallerIfChanged();
    }
}

void AdjustAnalytics::DeactivateAdjust() {
    DoAfterActivated([] { Service().SetEnabled(false); });
}

void AdjustAnalytics::SendEvent(const IEventKey& eventKey, const EventValues& values) {
    const std::optional<std::string> token = AdjustEventManager::Instance().GetToken(eventKey.EventName());
    if (!token) {
        return;
    }
    Attribution::Event event;
    event.token = *token;
    for (std::size_t i = 0; i < values.size(); ++i) {
        AddParameter(event, eventKey.ParameterNames().at(i), ToText(values[i]));
    }
    DoAfterActivated([event] { Service().TrackEvent(event); });
}

void AdjustAnalytics::SendAdRevenueEvent(const Ads::AdRevenue& revenue) {
    const Ads::AdMediationType mediation = Ads::AdManager::Instance().MediationType();
    const std::string source(RevenueSourceOf(mediation));
    if (source.empty()) {
        Engine::Log::Error("AdjustAnalytics.SendAdRevenueEvent: Adjust does not support the mediation: {}",
                           Engine::EnumName(mediation));
        return;
    }
    const Attribution::AdRevenue record{source,           revenue.Revenue,      revenue.CurrencyCode, revenue.AdNetwork,
                                        revenue.AdUnitId, revenue.AdPlacementId};
    DoAfterActivated([record] { Service().TrackAdRevenue(record); });
}

void AdjustAnalytics::UpdateConversionValue(int value) {
    const char* coarseValue = value <= HighestLowConversion      ? "low"
                              : value <= HighestMediumConversion ? "medium"
                                                                 : "high";
    DoAfterActivated([value, coarseValue] { Service().UpdateConversionValue(value, coarseValue, false); });
}

} // namespace Zandrix::Analytics
