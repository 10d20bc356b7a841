// Paid impressions: reported, counted, stored, and turned into milestone events.
#include "sdk/Ads/AdManager.h"

#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/User/UserDataManager.h"

#include <algorithm>

namespace Zandrix::Ads {

namespace {

namespace Keys = Analytics::DefaultEventKeys;
namespace EncryptedPrefs = IOUtility::EncryptedPrefs;
using Analytics::AnalyticsManager;

// Carries one paid impression from the binding's revenue event to analytics. ListenToRevenue()
// logs it and passes it to Account(), which sends the revenue, adds it to the totals, stores them
// and raises OnAdImpressed, then sends the events that belong to the format. Account() works on
// `data`, so LoadData() has to run before the first impression, or SaveData() writes over the
// stored totals.
constexpr int FullScreenMilestone = 5;

} // namespace

void AdManager::LoadData() {
    data = EncryptedPrefs::LoadEncryptedObject<AdData>(AdDataKey).value_or(AdData{});
}

void AdManager::SaveData() const {
    EncryptedPrefs::SaveEncryptedObject(AdDataKey, data);
}

void AdManager::ResetData() {
    if (PlatformUtility::IsDevelopmentBuild()) {
        // Both copies go: with only the stored one deleted, the next SaveData() would write the
        // old totals back.
        EncryptedPrefs::DeleteEncryptedKey(AdDataKey);
        data = {};
    }
}

void AdManager::ListenToRevenue(AdMediation::RevenueEvent& event, std::string_view name, AdType type) {
    event.Subscribe([this, name, type](const std::string& unitId, const AdRevenue& revenue) {
        const std::string unit = type == AdType::AppOpen ? "" : unitId + ": ";
        ShowLog(fmt::format("{}: {}{} {}", name, unit, revenue.Revenue, revenue.CurrencyCode));
        Account(type, revenue);
    });
}

void AdManager::Account(AdType type, const AdRevenue& revenue) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendAdRevenueEvent(revenue);
    data.AddImpression(revenue);
    SaveData();
    // Read after AddImpression(), so that the count takes in this impression.
    const int count = data.GetTotalImpressions(type);
    OnAdImpressed.Raise(type, count);

    switch (type) {
    case AdType::Banner:
        break;
    case AdType::Interstitial:
        // Only an exact match sends the event: with a threshold of 10, a count of 10 does and 11
        // does not.
        if (std::ranges::count(settings.thresholdsForInterstitialImpressionEvent, count) > 0) {
            analytics.SendUniqueEvent(Keys::CreateMilestoneKey(Keys::EventName::InterstitialImpression, count));
        }
        SendAdImpressionScore();
        analytics.SendEvent(Keys::CountInterstitialAdKey, count);
        break;
    case AdType::Rewarded:
        SendAdImpressionScore();
        analytics.SendEvent(Keys::CountRewardAdKey, count);
        break;
    case AdType::AppOpen:
        SendAdImpressionScore();
        analytics.SendEvent(Keys::StartAppOpenAdKey, appOpen.key);
        break;
    }
}

void AdManager::SendAdImpressionScore() const {
    const int impressions = data.GetTotalImpressionsOfFullScreenAds();
    // Equality, so that a total of 6 sends nothing more. Account() does not come here for banners,
    // so a banner paid while the total stands at 5 does not repeat the event.
    if (impressions == FullScreenMilestone) {
        AnalyticsManager::Instance().SendEvent(Keys::AdImpression5TimesKey);
    }
    constexpr auto byImpressions = User::ConversionValueType::AdImpressions;
    if (User::UserDataManager::Instance().ConversionValueType() == byImpressions) {
        // A rewarded video counts twice.
        const int score = impressions + data.TotalImpressionsOfRewardedVideos;
        // With 4 full-screen impressions, one of them a rewarded video, the score is 4 + 1 = 5.
        Analytics::AnalyticsServices::Instance().UpdateConversionValue(byImpressions, score);
    }
}

} // namespace Zandrix::Ads
