/*
 * Defines the event keys, each of which joins an event name to the names of its parameters, while
 * the template arguments fix the type of the value at each position. Events with a fixed name are
 * constants; those whose name depends on a caller's text or a count are built by the functions at
 * the end. The constants are namespace-scope objects, so code that runs during the static
 * initialization of another file should not count on them.
 */
#include "sdk/Analytics/DefaultEventKeys.h"

#include "sdk/Storages/TextValue.h"

#include <fmt/core.h>

namespace Zandrix::Analytics::DefaultEventKeys {

namespace {

// The item type is formatted into the event name and also into the name of the id parameter.
// Because fmt::runtime turns off the compile-time check of the pattern, a malformed one throws
// fmt::format_error when the key is built.
EventKey<std::string, int> CreateItemKey(std::string_view pattern, std::string_view itemType) {
    return EventKey<std::string, int>(fmt::format(fmt::runtime(pattern), itemType),
                                      fmt::format(ParameterName::AnyItemId, itemType), ParameterName::Quantity);
}

} // namespace

const EventKey<std::string> RegisterInstallerKey{EventName::RegisterInstaller, ParameterName::InstallerPackageName};
const EventKey<> BeginTutorialKey{EventName::BeginTutorial};
const EventKey<bool> CompleteTutorialKey{EventName::CompleteTutorial, ParameterName::Success};
// Values are matched to parameters by position. The score and the continue count are both int, so
// the compiler would not notice if a caller swapped them.
const EventKey<int, std::string, int> PostScoreKey{EventName::PostScore, ParameterName::Score,
                                                   ParameterName::ScoreGroup, ParameterName::ContinueCount};
const EventKey<int> PostBestScoreKey{EventName::PostBestScore, ParameterName::Score};
const EventKey<std::string> UnlockAchievementKey{EventName::UnlockAchievement, ParameterName::AchievementId};
// Shares its event name with UnlockAchievementKey and puts the group before the id.
// AnalyticsManager recognizes repeats by name, so a unique send through one key also uses up the
// other.
const EventKey<std::string, std::string> UnlockGroupAchievementKey{
    EventName::UnlockAchievement, ParameterName::AchievementGroup, ParameterName::AchievementId};
const EventKey<int> PostRateScoreKey{EventName::PostRateScore, ParameterName::Score};
const EventKey<> FailToShowRateDialogKey{EventName::FailToShowRateDialog};

const EventKey<std::string> StartStageKey{EventName::StartStage, ParameterName::StageName};
const EventKey<std::string, bool> EndStageKey{EventName::EndStage, ParameterName::StageName, ParameterName::Success};
const EventKey<std::string> FirstStartStageKey{EventName::StartStageFirst, ParameterName::StageName};
const EventKey<std::string, int> FirstClearStageKey{EventName::ClearStageFirst, ParameterName::StageName,
                                                    ParameterName::FailureCountBeforeClear};
const EventKey<> StartPlaythroughKey{EventName::StartPlaythrough};
// The same event name as PostScoreKey, but the stage comes first, in place of a score group, and
// the score is 64 bits wide.
const EventKey<std::string, std::int64_t, int> PostStageScoreKey{EventName::PostScore, ParameterName::StageName,
                                                                 ParameterName::Score, ParameterName::ContinueCount};

const EventKey<> AdImpression5TimesKey{EventName::AdImpression5Times};
const EventKey<> Play10TimesKey{EventName::Play10Times};
// AnalyticsServices::SendAdRevenueEvent passes its values in this order, so the two must change
// together.
const EventKey<double, std::string, std::string, std::string> PaidAdRevenue{
    EventName::PaidAdRevenue, ParameterName::Value, ParameterName::CurrencyCode, ParameterName::AdType,
    ParameterName::AdNetwork};
// The amount has a parameter of its own here, not the Value of PaidAdRevenue, which keeps refused
// sums out of totals taken over that parameter.
const EventKey<double, std::string, std::string> InvalidRevenueKey{
    EventName::InvalidRevenue, ParameterName::InvalidRevenue, ParameterName::CurrencyCode, ParameterName::Reason};

const EventKey<std::string> ShowBannerKey{EventName::ShowBanner, ParameterName::AdKey};
const EventKey<std::string> ClickBannerKey{EventName::ClickBanner, ParameterName::AdKey};
const EventKey<> StartToLoadInterstitialAdKey{EventName::StartToLoadInterstitialAd};
// The failure keys carry a reason where the start, click and end keys carry an ad key. Both are
// plain strings, so a mix-up compiles.
const EventKey<std::string> FailToLoadInterstitialAdKey{EventName::FailToLoadInterstitialAd, ParameterName::Reason};
const EventKey<std::string> StartInterstitialAdKey{EventName::StartInterstitialAd, ParameterName::AdKey};
const EventKey<std::string> FailToPlayInterstitialAdKey{EventName::FailToPlayInterstitialAd, ParameterName::Reason};
const EventKey<std::string> ClickInterstitialAdKey{EventName::ClickInterstitialAd, ParameterName::AdKey};
const EventKey<std::string> EndInterstitialAdKey{EventName::EndInterstitialAd, ParameterName::AdKey};
const EventKey<int> CountInterstitialAdKey{EventName::CountInterstitialAd, ParameterName::InterstitialCount};
const EventKey<std::string> NotLoadedInterstitialAdKey{EventName::NotLoadedInterstitialAd, ParameterName::AdKey};
const EventKey<> StartToLoadRewardAdKey{EventName::StartToLoadRewardAd};
const EventKey<std::string> FailToLoadRewardAdKey{EventName::FailToLoadRewardAd, ParameterName::Reason};
const EventKey<std::string> StartRewardAdKey{EventName::StartRewardAd, ParameterName::AdKey};
const EventKey<std::string> FailToPlayRewardAdKey{EventName::FailToPlayRewardAd, ParameterName::Reason};
const EventKey<std::string> ClickRewardAdKey{EventName::ClickRewardAd, ParameterName::AdKey};
// The end of a reward ad takes a bool besides the ad key, which the interstitial and app-open ends
// do not.
const EventKey<std::string, bool> EndRewardAdKey{EventName::EndRewardAd, ParameterName::AdKey,
                                                 ParameterName::AdWatchAll};
const EventKey<std::string> StartAppOpenAdKey{EventName::StartAppOpenAd, ParameterName::AdKey};
const EventKey<std::string> EndAppOpenAdKey{EventName::EndAppOpenAd, ParameterName::AdKey};
const EventKey<int> CountRewardAdKey{EventName::CountRewardAd, ParameterName::RewardCount};
const EventKey<std::string> NotLoadedRewardAdKey{EventName::NotLoadedRewardAd, ParameterName::AdKey};
// Two strings in a row: the app identifier goes first, then the file name, here and in the click
// key below.
const EventKey<std::string, std::string> StartCrossPromotionAdKey{
    EventName::StartCrossPromotionAd, ParameterName::AppIdentifierKey, ParameterName::AdFileNameKey};
const EventKey<std::string, std::string> ClickCrossPromotionAdKey{
    EventName::ClickCrossPromotionAd, ParameterName::AppIdentifierKey, ParameterName::AdFileNameKey};
// Both interval keys use the same parameter name, so the event name alone tells the two measures
// apart.
const EventKey<double> IntervalFromLastInterstitialKey{EventName::IntervalFromLastInterstitial,
                                                       ParameterName::Interval};
const EventKey<double> IntervalBetweenEndOfInterstitialKey{EventName::IntervalBetweenEndOfInterstitial,
                                                           ParameterName::Interval};

const EventKey<std::string, int> GetSkinKey{EventName::GetSkin, ParameterName::SkinId, ParameterName::Quantity};
const EventKey<std::string> ChangeSkinKey{EventName::ChangeSkin, ParameterName::SkinId};
// The number comes first and its type follows as text.
const EventKey<int, std::string> ConversionValueEventKey{EventName::ConversionValue, ParameterName::Value,
                                                         ParameterName::ConversionValueType};

EventKey<int> CreateExtKey(std::string_view key) {
    // Lower-casing makes "Combo" and "combo" the same event, "post_ext_combo".
    return EventKey<int>(fmt::format("post_ext_{0}", Storages::LowerCased(key)), ParameterName::Value);
}

EventKey<int> CreateExtBestKey(std::string_view key) {
    // The suffix keeps the best value in an event of its own: "Combo" gives "post_ext_combo_best".
    return EventKey<int>(fmt::format("post_ext_{0}_best", Storages::LowerCased(key)), ParameterName::Value);
}

EventKey<std::string, int> CreateGetAnyItemEventKey(std::string_view inGameItemType) {
    // The item type is used as given, without the lower-casing of CreateExtKey, so "Gem" and "gem"
    // make different keys.
    return CreateItemKey(EventName::GetAnyItem, inGameItemType);
}

EventKey<std::string, int> CreateConsumeAnyItemEventKey(std::string_view inGameItemType) {
    // Parameter names are the same as for getting an item; the event name alone shows the
    // direction.
    return CreateItemKey(EventName::ConsumeAnyItem, inGameItemType);
}

EventKey<> CreateMilestoneKey(std::string_view pattern, int count) {
    // The count becomes part of the name, so each milestone is a separate event to
    // SendUniqueEvent. Any zero padding comes from the pattern, which must accept an int; as it is
    // checked at run time, one that does not fit throws.
    return EventKey<>(fmt::format(fmt::runtime(pattern), count));
}

} // namespace Zandrix::Analytics::DefaultEventKeys
