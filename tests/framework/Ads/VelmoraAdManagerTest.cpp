/*
 * Checks when an interstitial may be shown, given the time since launch, the time since the last
 * advert and the games played. Start uses up 11 seconds, which the tests subtract from the moments
 * they expect. Each test then plays games, watches adverts or waits, and asks IsAllowed.
 */
#include "framework/Ads/VelmoraAdManager.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/User/UserDataManager.h"
#include "tests/support/FrameworkTest.h"

using Zandrix::Ads::AdManager;

namespace {

class GameAdsTest : public FrameworkTest {
protected:
    static constexpr float Interval = 15;

    /// Runs for eleven seconds, by which the first interstitial and video have loaded.
    void Start(float installDelay, int groupingPattern) {
        StartSdk();
        VelmoraAdManager::Instance().Init(Interval, installDelay, groupingPattern);
        RunFor(11);
    }

    static bool IsAllowed() { return AdManager::Instance().ShouldShowAd(VelmoraAdManager::LevelClearKey); }
    static void Play(int games) { Zandrix::User::UserDataManager::Instance().IncrementGamePlayCount(true, games); }

    void WatchAndClose() {
        RunFor(6);
        TapOn("CloseAd");
        RunFor(0.2);
    }

    /// Expects the rule to hold from that many seconds on, and not before.
    void ExpectAllowedIn(double seconds) {
        // Looks 1.1 seconds before the moment and 0.1 after it, so the wait must be at least 1.1
        // seconds. The clock ends 0.1 seconds past the moment.
        RunFor(seconds - 1.1);
        EXPECT_FALSE(IsAllowed());
        RunFor(1.2);
        EXPECT_TRUE(IsAllowed());
    }
};

class PacingTest : public GameAdsTest, public testing::WithParamInterface<int> {};

TEST_P(PacingTest, AFreshInstallIsLeftInPeaceHoweverMuchIsPlayed) {
    Start(40, GetParam());
    Play(10);
    ExpectAllowedIn(40 - 11);
}

TEST_P(PacingTest, AnInterstitialWaitsForTheClockOrForFourGames) {
    Start(0, GetParam());
    Play(3);
    ExpectAllowedIn(20 - 11);

    AdManager::Instance().ShowInterstitialWithKey(VelmoraAdManager::LevelClearKey);
    WatchAndClose();
    // Six games have been played by now, but just three since the advert, so they do not open the
    // way. The skip key is allowed even so.
    Play(3);
    EXPECT_TRUE(AdManager::Instance().ShouldShowAd(VelmoraAdManager::SkipLevelKey));
    // The interval runs from the closing. Counted from the showing, over 6 seconds earlier, it
    // would already have passed at the first look.
    ExpectAllowedIn(Interval);

    AdManager::Instance().ShowInterstitialWithKey(VelmoraAdManager::LevelClearKey);
    WatchAndClose();
    EXPECT_FALSE(IsAllowed());
    Play(4);
    EXPECT_TRUE(IsAllowed());
}

TEST_P(PacingTest, ARewardHoldsTheInterstitialBackOnlyInGroupedPlay) {
    Start(0, GetParam());
    // Past the 20 seconds and with four games played, an interstitial would be due; the reward
    // alone can hold it back.
    RunFor(10);
    Play(4);
    AdManager::Instance().ShowRewardBasedVideoWithKey(VelmoraAdManager::PlusCoinKey, [](const auto&) {});
    WatchAndClose();
    if (GetParam() > 0) {
        ExpectAllowedIn(Interval);
    } else {
        EXPECT_TRUE(IsAllowed());
    }
}

INSTANTIATE_TEST_SUITE_P(GroupingPattern, PacingTest, testing::Values(0, 1));

TEST_F(GameAdsTest, TheMascotSlidesInAboveTheNoticeInThePlayersLanguage) {
    // The language is set before the restart, so that the new run begins with it.
    host.info.language = "ja";
    Restart();
    Start(0, 0);
    AdManager::Instance().ShowInterstitialWithDialog();
    EXPECT_EQ(Find<Engine::Text>("MainLabel").MyText(), "広告タイム");
    EXPECT_FLOAT_EQ(Find("OndrelleBackground").LocalPosition().x, -192);
    RunFor(0.5);
    // Position and alpha are checked in mid-animation, so a change to its length or easing needs
    // new numbers here.
    EXPECT_NEAR(Find("OndrelleBackground").LocalPosition().x, -136, 1);
    EXPECT_NEAR(Find<Engine::Image>("Ondrelle").MyColor().a, 0.875, 0.02);
}

} // namespace
