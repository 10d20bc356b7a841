/*
 * Passes activation switches, the user id and paid ad impressions on to the Adjust, Firebase and
 * Facebook bridges, and judges whether the settings fit a release. The bridges are reached through
 * their singletons, so the object itself holds just the user id and the Adjust token, the two
 * fields that Describe names. Revenue goes to Adjust and Firebase directly, then through
 * AnalyticsManager as an ordinary event.
 */
#include "sdk/Analytics/AnalyticsServices.h"

#include "sdk/Ads/AdRevenue.h"
#include "sdk/Analytics/AdjustAnalytics.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Analytics/FacebookAnalytics.h"
#include "sdk/Analytics/FirebaseAnalytics.h"

namespace Zandrix::Analytics {

void AnalyticsServices::Describe(Engine::Fields<AnalyticsServices>& fields) {
    fields.Add("userId", &AnalyticsServices::userId).Add("adjustAppToken", &AnalyticsServices::adjustAppToken);
}

bool AnalyticsServices::IsDemoBundleId() {
    const std::string& appId = Engine::CurrentDevice().Info().appId;
    // The dot keeps lookalikes out: "com.example.zandrix.demo.china" counts as the demo,
    // "com.example.zandrix.demolition" does not.
    return appId == DemoBundleId || appId.starts_with(fmt::format("{}.", DemoBundleId));
}

bool AnalyticsServices::IsChinaBundleId() {
    return Engine::CurrentDevice().Info().appId.ends_with(".china");
}

void AnalyticsServices::Init() {
    isInitialized = true;
}

void AnalyticsServices::ActivateAdjust(bool active) const {
    // The token is read at the time of the call, so it has to be set before Adjust is activated.
    AdjustAnalytics::Instance().Activate(active, adjustAppToken);
}

void AnalyticsServices::ActivateFirebaseAnalytics(bool active) const {
    FirebaseAnalytics::Instance().Activate(active);
}

void AnalyticsServices::ActivateFacebookAnalytics(bool active) const {
    FacebookAnalytics::Instance().Activate(active);
}

bool AnalyticsServices::IsActivated() const {
    return AdjustAnalytics::Instance().IsActivated() && FirebaseAnalytics::Instance().IsActivated() &&
           FacebookAnalytics::Instance().IsActivated();
}

void AnalyticsServices::SendAdRevenueEvent(const Ads::AdRevenue& revenue) const {
    AdjustAnalytics::Instance().SendAdRevenueEvent(revenue);
    FirebaseAnalytics::Instance().SendAdRevenueEvent(revenue);
    // The values must stay in the order of the key's parameters: amount, currency, ad type,
    // network.
    AnalyticsManager::Instance().SendEvent(DefaultEventKeys::PaidAdRevenue, revenue.Revenue, revenue.CurrencyCode,
                                           Engine::EnumName(revenue.AdType), revenue.AdNetwork);
    Engine::Log::Info("AnalyticsServices.SendAdRevenueEvent");
}

bool AnalyticsServices::UpdateConversionValue(User::ConversionValueType /*type*/, int /*value*/) const {
    return false;
}

void AnalyticsServices::SetUserId(std::string_view id) {
    userId = id;
    FirebaseAnalytics::Instance().SetUserId(userId);
}

bool AnalyticsServices::IsValid() const {
    // This test comes first because the demo app would otherwise be refused for its own
    // placeholder token.
    if (IsDemoBundleId()) {
        return true;
    }
    if (adjustAppToken.empty()) {
        Engine::Log::Error("AnalyticsServices.AdjustAppToken must not to be empty in Release Build.");
        return false;
    }
    if (adjustAppToken == DemoAdjustAppToken) {
        Engine::Log::Error("AnalyticsServices.AdjustAppToken must not to be same as Demo's in Release Build.");
        return false;
    }
    return true;
}

} // namespace Zandrix::Analytics
