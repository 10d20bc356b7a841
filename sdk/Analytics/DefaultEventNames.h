/*
 * Holds the texts under which events, their parameters and user properties are reported, as
 * compile-time views onto literals, so a view can be kept or copied without owning anything. The
 * Facebook bridge builds its rename maps and its set of summed parameters from the event and
 * parameter names, and the Firebase bridge takes its user property names from here. The Facebook
 * lookups compare text, so a key spelled differently is still sent but not renamed. Names that go
 * into an event key are cleaned and cut to 40 characters there, while user property names are
 * passed on as written.
 */
#pragma once

#include <string_view>

namespace Zandrix::Analytics::DefaultEventKeys {

/// Those with braces are patterns, completed with an item type or a count.
namespace EventName {
inline constexpr std::string_view RegisterInstaller = "register_installer";
inline constexpr std::string_view BeginTutorial = "tutorial_begin";
inline constexpr std::string_view CompleteTutorial = "tutorial_complete";
inline constexpr std::string_view PostScore = "post_score";
inline constexpr std::string_view PostBestScore = "post_best_score";
inline constexpr std::string_view UnlockAchievement = "unlock_achievement";
// Facebook receives this as fb_mobile_rate, and its bridge adds the top rating of 5 as an extra
// parameter that the key need not declare.
inline constexpr std::string_view PostRateScore = "post_rate_score";
inline constexpr std::string_view FailToShowRateDialog = "fail_to_show_rate_dialog";
inline constexpr std::string_view StartStage = "stage_start";
inline constexpr std::string_view EndStage = "stage_end";
inline constexpr std::string_view StartStageFirst = "stage_first_start";
// Renamed to fb_mobile_level_achieved for Facebook. EndStage has no entry in that map, so sending
// it does not count as a level achieved there.
inline constexpr std::string_view ClearStageFirst = "stage_first_end";
inline constexpr std::string_view StartPlaythrough = "playthrough_start";
inline constexpr std::string_view AdImpression5Times = "ad_impression_5_times";
inline constexpr std::string_view Play10Times = "play_10_times";
// Same text as ParameterName::InvalidRevenue. The nested namespaces keep the two constants apart,
// so the qualifier matters where both are visible.
inline constexpr std::string_view InvalidRevenue = "invalid_revenue";
inline constexpr std::string_view PaidAdRevenue = "ad_revenue_paid";
inline constexpr std::string_view StartToLoadInterstitialAd = "ad_interstitial_starttoload";
inline constexpr std::string_view FailToLoadInterstitialAd = "ad_interstitial_failtoload";
inline constexpr std::string_view StartInterstitialAd = "ad_interstitial_start";
inline constexpr std::string_view FailToPlayInterstitialAd = "ad_interstitial_failtoplay";
inline constexpr std::string_view NotLoadedInterstitialAd = "ad_interstitial_notloaded";
inline constexpr std::string_view ClickInterstitialAd = "ad_interstitial_click";
inline constexpr std::string_view EndInterstitialAd = "ad_interstitial_end";
inline constexpr std::string_view StartToLoadRewardAd = "ad_reward_starttoload";
inline constexpr std::string_view FailToLoadRewardAd = "ad_reward_failtoload";
inline constexpr std::string_view CountInterstitialAd = "ad_interstitial_count";
inline constexpr std::string_view StartRewardAd = "ad_reward_start";
inline constexpr std::string_view FailToPlayRewardAd = "ad_reward_failtoplay";
inline constexpr std::string_view NotLoadedRewardAd = "ad_reward_notloaded";
inline constexpr std::string_view ClickRewardAd = "ad_reward_click";
inline constexpr std::string_view EndRewardAd = "ad_reward_end";
inline constexpr std::string_view CountRewardAd = "ad_reward_count";
inline constexpr std::string_view ShowBanner = "ad_banner_show";
inline constexpr std::string_view ClickBanner = "ad_banner_click";
inline constexpr std::string_view StartAppOpenAd = "ad_appopen_start";
inline constexpr std::string_view EndAppOpenAd = "ad_appopen_end";
inline constexpr std::string_view StartCrossPromotionAd = "ad_crosspromotion_start";
inline constexpr std::string_view ClickCrossPromotionAd = "ad_crosspromotion_click";
inline constexpr std::string_view IntervalFromLastInterstitial = "interval_from_last_interstitial";
inline constexpr std::string_view IntervalBetweenEndOfInterstitial = "interval_between_end_of_interstitial";
inline constexpr std::string_view ConversionValue = "conversion_value";
// Equal to GetAnyItem filled with "skin", so both ways of building the name end up in one event.
inline constexpr std::string_view GetSkin = "skin_get";
inline constexpr std::string_view ChangeSkin = "skin_change";
// Fill in the braces before making a key: cleaning drops the braces but keeps the digit, so the
// raw pattern would become 0_get. An item type of up to 36 characters fits the limit of 40 with
// this suffix; a longer one costs the end of the suffix.
inline constexpr std::string_view GetAnyItem = "{0}_get";
// The longer suffix leaves 32 characters for the item type.
inline constexpr std::string_view ConsumeAnyItem = "{0}_consume";
// The count is padded to at least three digits: 7 gives daily_activation_007 and 1000 gives
// daily_activation_1000. Left unfilled, the pattern would be cleaned to daily_activation_003 and
// look like a real count of 3.
inline constexpr std::string_view DailyActivation = "daily_activation_{0:03}";
inline constexpr std::string_view InterstitialImpression = "interstitial_impression_{0:03}";
inline constexpr std::string_view StageClear = "stage_clear_{0:03}";
} // namespace EventName

/// Shared by all events.
namespace ParameterName {
inline constexpr std::string_view InstallerPackageName = "installer_package_name";
inline constexpr std::string_view Reason = "reason";
inline constexpr std::string_view StageName = "level_name";
// A bool value travels as 1 or 0, as an int to Facebook and as a 64-bit integer to Firebase.
inline constexpr std::string_view Success = "success";
inline constexpr std::string_view FailureCountBeforeClear = "failure_count";
// Facebook also gets this value as the event's sum, provided it is an int, a 64-bit integer or a
// float. A double or a text goes out as a plain parameter only.
inline constexpr std::string_view Score = "score";
inline constexpr std::string_view ScoreGroup = "score_group";
inline constexpr std::string_view ContinueCount = "continue_count";
inline constexpr std::string_view SuperplayCount = "superplay_count";
inline constexpr std::string_view InvalidRevenue = "invalid_revenue";
inline constexpr std::string_view AdKey = "ad_key";
inline constexpr std::string_view AdWatchAll = "ad_watch_all";
inline constexpr std::string_view AppIdentifierKey = "app_identifier";
inline constexpr std::string_view AdFileNameKey = "ad_file_name";
inline constexpr std::string_view AdType = "ad_type";
inline constexpr std::string_view AdNetwork = "ad_network";
inline constexpr std::string_view Campaign = "campaign";
inline constexpr std::string_view Value = "value";
inline constexpr std::string_view CurrencyCode = "currency";
inline constexpr std::string_view InterstitialCount = "interstitial_count";
inline constexpr std::string_view RewardCount = "reward_count";
inline constexpr std::string_view Interval = "interval";
inline constexpr std::string_view ConversionValueType = "type";
inline constexpr std::string_view AchievementId = "achievement_id";
inline constexpr std::string_view AchievementGroup = "achievement_group";
// Shares the Facebook name fb_content_id with AchievementId, so in an event that carries both, the
// later value replaces the earlier one there.
inline constexpr std::string_view SkinId = "skin_id";
// Filled with "skin" or "achievement" it equals SkinId or AchievementId and is renamed for
// Facebook like them; other item types keep the filled-in name.
inline constexpr std::string_view AnyItemId = "{0}_id";
inline constexpr std::string_view Quantity = "quantity";
} // namespace ParameterName

/// What the app-services suite keeps about the user.
namespace UserPropertyName {
inline constexpr std::string_view FirstInstallVersion = "first_install_version";
inline constexpr std::string_view FirstInstallTime = "first_install_time";
inline constexpr std::string_view FirstOpenTime = "custom_first_open_time";
// The Firebase bridge stores its "already set" flag under the same text but from a constant of its
// own, so changing one leaves the other as it was.
inline constexpr std::string_view AdjustId = "adjust_id";
inline constexpr std::string_view AdNetwork = "ad_network";
inline constexpr std::string_view Campaign = "campaign";
} // namespace UserPropertyName

} // namespace Zandrix::Analytics::DefaultEventKeys
