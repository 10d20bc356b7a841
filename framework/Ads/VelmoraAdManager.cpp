/*
 * Builds one rule for when interstitials may show and sets it on seven placement keys. The class's
 * other keys get no condition here.
 */
#include "framework/Ads/VelmoraAdManager.h"

#include "sdk/Ads/AdManager.h"
#include "sdk/Ads/Conditions/ConditionFactory.h"

namespace {

constexpr float QuietSecondsAfterOpen = 20;
constexpr int GamesBetweenAds = 4;

} // namespace

void VelmoraAdManager::OnCreate() {
    if (CheckInstance()) {
        SetParent(Velmora::GameStructureType::Manager);
    }
}

void VelmoraAdManager::Init(float adIntervalSec, float adDelayInstallSec, int groupingStagePattern) const {
    using namespace Zandrix::Conditions::ConditionFactory;
    constexpr auto atLeast = CompareOperation::GreaterThanOrEqualTo;

    const auto install = IntervalFromInstall(adDelayInstallSec, atLeast);
    const auto open = IntervalFromOpen(QuietSecondsAfterOpen, atLeast);
    const auto sinceAd = IntervalFromLastInterstitialAd(adIntervalSec, atLeast);
    const auto plays = PlayCountFromLastInterstitialAd(GamesBetweenAds, atLeast);
    // `All` leaves a missing member out.
    const auto sinceReward =
        groupingStagePattern > 0 ? IntervalFromLastRewardAdSuccess(adIntervalSec, atLeast) : nullptr;
    // Either branch is enough. With an interval of 60 s, an ad may follow 60 s after the last once
    // the run is 20 s old, or sooner if four games have been played. The install age and the
    // reward wait stand in both branches, so neither can be passed by playing more games.
    const auto rule = Any(All(install, open, sinceAd, sinceReward), All(install, plays, sinceReward));

    for (const std::string_view key :
         {LevelClearKey, StartCheeseKey, FinishPhaseKey, FinishStretchKey, FinishToppingKey, RetryKey, FinishDateKey}) {
        Zandrix::Ads::AdManager::Instance().SetConditionToShow(key, rule);
    }
}
