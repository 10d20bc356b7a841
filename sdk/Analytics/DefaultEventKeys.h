#pragma once

#include "sdk/Analytics/DefaultEventNames.h"
#include "sdk/Analytics/EventKey.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The vocabulary of analytics events.
namespace Zandrix::Analytics::DefaultEventKeys {

// The counts at which a milestone event is sent.
inline constexpr std::array ThresholdsForDaliyActivationEvent{1, 2, 3, 4, 5, 6, 7};
inline constexpr std::array ThresholdsForInterstitialImpressionEvent{1, 3, 5, 7, 10, 30, 50, 70};
inline constexpr std::array ThresholdsForStageClearEvent{1, 5, 10, 20, 50, 100};

// The install and the player.
extern const EventKey<std::string> RegisterInstallerKey;
extern const EventKey<> BeginTutorialKey;
extern const EventKey<bool> CompleteTutorialKey;
extern const EventKey<int, std::string, int> PostScoreKey; ///< score, score_group, continue_count
extern const EventKey<int> PostBestScoreKey;
extern const EventKey<std::string> UnlockAchievementKey;
extern const EventKey<std::string, std::string> UnlockGroupAchievementKey; ///< achievement_group, achievement_id
extern const EventKey<int> PostRateScoreKey;
extern const EventKey<> FailToShowRateDialogKey;

// Stages.
extern const EventKey<std::string> StartStageKey;
extern const EventKey<std::string, bool> EndStageKey; ///< level_name, success
extern const EventKey<std::string> FirstStartStageKey;
extern const EventKey<std::string, int> FirstClearStageKey; ///< level_name, failure_count
extern const EventKey<> StartPlaythroughKey;
extern const EventKey<std::string, std::int64_t, int> PostStageScoreKey; ///< level_name, score, continue_count

// Engagement and revenue.
extern const EventKey<> AdImpression5TimesKey;
extern const EventKey<> Play10TimesKey;
extern const EventKey<double, std::string, std::string, std::string>
    PaidAdRevenue;                                                         ///< value, currency, ad_type, ad_network
extern const EventKey<double, std::string, std::string> InvalidRevenueKey; ///< invalid_revenue, currency, reason

// Ads. "ad_key" is the placement key of the request, and an interval is in seconds.
extern const EventKey<std::string> ShowBannerKey;
extern const EventKey<std::string> ClickBannerKey;
extern const EventKey<> StartToLoadInterstitialAdKey;
extern const EventKey<std::string> FailToLoadInterstitialAdKey;
extern const EventKey<std::string> StartInterstitialAdKey;
extern const EventKey<std::string> FailToPlayInterstitialAdKey;
extern const EventKey<std::string> ClickInterstitialAdKey;
extern const EventKey<std::string> EndInterstitialAdKey;
extern const EventKey<int> CountInterstitialAdKey;
extern const EventKey<std::string> NotLoadedInterstitialAdKey;
extern const EventKey<> StartToLoadRewardAdKey;
extern const EventKey<std::string> FailToLoadRewardAdKey;
extern const EventKey<std::string> StartRewardAdKey;
extern const EventKey<std::string> FailToPlayRewardAdKey;
extern const EventKey<std::string> ClickRewardAdKey;
extern const EventKey<std::string, bool> EndRewardAdKey; ///< ad_key, ad_watch_all
extern const EventKey<std::string> StartAppOpenAdKey;
extern const EventKey<std::string> EndAppOpenAdKey;
extern const EventKey<int> CountRewardAdKey;
extern const EventKey<std::string> NotLoadedRewardAdKey;
extern const EventKey<std::string, std::string> StartCrossPromotionAdKey; ///< app_identifier, ad_file_name
extern const EventKey<std::string, std::string> ClickCrossPromotionAdKey; ///< app_identifier, ad_file_name
extern const EventKey<double> IntervalFromLastInterstitialKey;
extern const EventKey<double> IntervalBetweenEndOfInterstitialKey;

// Skins and conversion.
extern const EventKey<std::string, int> GetSkinKey; ///< skin_id, quantity
extern const EventKey<std::string> ChangeSkinKey;
extern const EventKey<int, std::string> ConversionValueEventKey; ///< value, type

// Events that are named after a caller's text.
EventKey<int> CreateExtKey(std::string_view key);
EventKey<int> CreateExtBestKey(std::string_view key);
EventKey<std::string, int> CreateGetAnyItemEventKey(std::string_view inGameItemType);
EventKey<std::string, int> CreateConsumeAnyItemEventKey(std::string_view inGameItemType);

/// `EventName::StageClear` and 5 give "stage_clear_005".
EventKey<> CreateMilestoneKey(std::string_view pattern, int count);

} // namespace Zandrix::Analytics::DefaultEventKeys
