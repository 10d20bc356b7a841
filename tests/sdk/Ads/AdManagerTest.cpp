/*
 * Takes the ad manager through the life of an ad: the gates that refuse a request, initialization,
 * loading, showing, rewards, revenue and the return to the app. A test writes its settings with
 * Configure before it starts the SDK, then moves the app on with RunFor or Step and touches the
 * screen as a player would. Results are read from `outcomes`, which the callbacks fill in the
 * order they are heard, from the analytics events, and from the journal of calls that reached the
 * services. Failures are set on the local services beforehand, so the manager's own path runs
 * unchanged.
 */
#include "tests/sdk/Ads/AdsTest.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "sdk/Ads/Conditions/ConditionFactory.h"
#include "sdk/Consent/ConsentManager.h"
#include "services/ads/LocalAppOpenAds.h"

using namespace std::chrono_literals;
using namespace testing;
using namespace Zandrix;
using Kind = Platform::AdReport::Kind;
using Platform::AdFormat;

namespace {

class AdManagerTest : public AdsTest {
protected:
    /// What a request for each format is refused with: banner, interstitial, rewarded video, app-open ad.
    Texts Refusals(std::string_view key = "Key") {
        // Cleared first, so the list holds only the answers to these four requests that came
        // before they returned. A request that is left waiting adds nothing, which is why some
        // callers expect three entries.
        outcomes.clear();
        Ads().ShowBannerWithKey(key, Success(), Failure());
        Ads().ShowInterstitialWithKey(key, Success(), Failure());
        Ads().ShowRewardBasedVideoWithKey(key, Reward(), Failure());
        Ads().ShowAppOpenAdWithKey(key, Success(), Failure());
        return outcomes;
    }
};

TEST_F(AdManagerTest, WithAdvertisingSwitchedOffNothingIsAvailable) {
    // The SDK is fully started here, so the refusal can come only from the switch.
    Configure(R"({ "isAvailable": false, "usesAppOpenAds": true })");
    Start();
    EXPECT_THAT(Refusals(), AllOf(SizeIs(4), Each("NotAvailable")));
}

// Each step opens one gate and leaves the next one shut, so the error names the first gate still
// in the way: consent, initialization, the condition for the key, the network, then the loaded ad.
TEST_F(AdManagerTest, EachGateRefusesInItsTurn) {
    Configure(R"({ "usesAppOpenAds": true, "showsAppOpenAds": true })");
    // Before the start the rewarded video differs from the rest: it is refused for the missing
    // initialization, not for consent.
    EXPECT_THAT(Refusals(), ElementsAre("NotDecidedConsent", "NotDecidedConsent", "NotInitedYet", "NotDecidedConsent"));

    Consent::ConsentManager::Instance().Activate({});
    // Activation takes some frames, so its end has to be awaited before the next gate can be seen.
    ASSERT_TRUE(RunUntil([] { return Consent::ConsentManager::Instance().IsActivated(); }));
    EXPECT_THAT(Refusals(), AllOf(SizeIs(4), Each("NotInitedYet")));

    Ads().InitAdUnits();
    // The condition hangs on the key "Never" alone; the requests below use "Key" and pass this
    // gate.
    Ads().SetConditionToShow("Never", Conditions::ConditionFactory::NonSatisfied());
    EXPECT_THAT(Refusals("Never"), AllOf(SizeIs(4), Each("SkippedByConditionToShow")));

    // A banner is never refused for want of an ad: it waits for one.
    host.isInternetReachable = false;
    EXPECT_THAT(Refusals(), AllOf(SizeIs(3), Each("NotInternetReachable")));
    // Being offline leaves no trace in the events, whereas a missing ad does, as the next check
    // shows.
    EXPECT_THAT(Events("ad_"), IsEmpty());
    host.isInternetReachable = true;
    EXPECT_THAT(Refusals(), AllOf(SizeIs(3), Each("NotLoadedYet")));
    Ads().ShowRewardBasedVideoWithKey("Unheard", Reward());
    // The request for "Unheard" had no failure callback and left no event, and neither did the
    // app-open ad.
    EXPECT_THAT(Events("ad_"), ElementsAre("ad_interstitial_notloaded Key", "ad_reward_notloaded Key"));

    Ads().SetShowsAppOpenAds(false);
    // No app-open ad is loaded yet, and still the answer is the condition: this switch is looked
    // at before the ad.
    EXPECT_EQ(Ads().EnsureCanShowAppOpenAd(), Error::SkippedByConditionToShow);
    // Every later gate has been passed by now, so this shows that consent is asked again at each
    // request and comes first, for the rewarded video too.
    Consent::ConsentManager::Instance().ResetConsentData();
    EXPECT_THAT(Refusals(), AllOf(SizeIs(4), Each("NotDecidedConsent")));
}

TEST_F(AdManagerTest, OneLoadStartsAtEachTickTheHighestPriorityFirst) {
    Configure(R"({ "showsBannerOnOpen": true, "usesAppOpenAds": true,
        "intervalInitialAdLoadCorutine": null, "intervalAdLoadCorutine": null })");
    Start();
    Ads().InitAdUnits();
    // Runs up to second 6 of the real clock, however long the start took: after 1.5 seconds of it,
    // 4.5 remain. The checks then fall at about seconds 6, 11 and 41, giving the order app-open,
    // rewarded, interstitial, banner.
    RunFor(6 - Engine::Time::RealNow());
    EXPECT_THAT(JournalCalls("app-open-ads"), ElementsAre("load"));
    EXPECT_THAT(LoadedUnits(), IsEmpty());
    RunFor(5);
    EXPECT_THAT(LoadedUnits(), ElementsAre("house-rewarded-high"));
    RunFor(30);
    EXPECT_THAT(LoadedUnits(), ElementsAre("house-rewarded-high", "house-interstitial-high", "house-banner"));
    // Later ticks pass over a format that already has its ad.
    EXPECT_THAT(Events("ad_reward_starttoload"), SizeIs(1));
}

// The service is made to fail, so a caller told `true` would have been given something other than
// the real result. Two callers ask before the answer and one after it, yet the service is
// initialized once.
TEST_F(AdManagerTest, EveryCallerHearsTheRealResultOfTheOneStartOnTheMainThread) {
    Mediation().initialization.Fail();
    std::vector<bool> results;
    const auto keep = [&](bool success) {
        EXPECT_TRUE(app->IsMainThread());
        // True even though the start failed: it tells that the attempt is over, not that it
        // succeeded.
        EXPECT_TRUE(Ads().IsInitedAdMediation());
        results.push_back(success);
    };
    Ads().InitAdMediation(keep);
    Ads().InitAdMediation(keep);
    EXPECT_TRUE(Ads().IsInitingAdMediation());
    RunFor(0.5);
    // Nothing runs between this call and the check, so a late caller is answered before the call
    // returns.
    Ads().InitAdMediation(keep);
    EXPECT_THAT(results, ElementsAre(false, false, false));
    EXPECT_THAT(JournalEntries("ad-mediation", "initialize"), SizeIs(1));
}

TEST_F(AdManagerTest, TheBindingFollowsTheBuildAndTheSettings) {
    using Platform::Flavour;
    // The result is the unit that the service loaded last, or else words for how far the binding
    // came.
    const struct {
        Flavour flavour;
        const char* settings;
        const char* result;
    } cases[] = {
        {Flavour::Release, R"({ "modeInDevelopmentBuild": "MediationTestAds" })", "house-interstitial-high"},
        {Flavour::Development, R"({ "modeInDevelopmentBuild": "MediationTestAds" })", "test-android-interstitial"},
        {Flavour::Development, R"({ "modeInDevelopmentBuild": "SameAsRelease" })", "house-interstitial-high"},
        {Flavour::Development, R"({ "modeInDevelopmentBuild": "TemplateDummy" })", "loaded without the service"},
        {Flavour::Release, R"({ "mediationType": "MopubWaterfall" })", "never starts"},
        {Flavour::Release, R"({ "mediationType": "IronsourceLevelplay" })", "never starts"},
        {Flavour::Release, R"({ "mediationType": "AdmobOpenbidding" })", "never starts"},
        {Flavour::Release, R"({ "mediationType": "Dummy" })", "never loads"},
    };
    for (const auto& [flavour, settings, expected] : cases) {
        host.info.flavour = flavour;
        Restart();
        Configure(settings);
        // The list may still hold the loads of earlier cases, so only its growth counts. Without
        // this, an ad loaded without the service would be credited with the unit of the case
        // before.
        const std::size_t earlierLoads = LoadedUnits().size();
        // The units are started from the callback, since they can follow only once the mediation
        // has answered.
        Ads().InitAdMediation([](bool) { Ads().InitAdUnits(); });
        RunFor(1);
        std::string result = Ads().IsInitedAdUnits() ? "never loads" : "never starts";
        if (Ads().IsInterstitialLoaded()) {
            result = LoadedUnits().size() > earlierLoads ? LoadedUnits().back() : "loaded without the service";
        }
        EXPECT_EQ(result, expected) << settings;
    }
    // The bindings that never start or never load do so quietly but for this one error over all
    // eight cases.
    EXPECT_THAT(TakeErrors(), ElementsAre("AdManager: You must set valid ids."));
}

TEST_F(AdManagerTest, AnInterstitialStopsTheGameUntilItIsClosedAndIsThenReplaced) {
    StartAndLoad();
    Ads().ShowInterstitial(Success(), Failure(), [this] { outcomes.emplace_back("start"); });
    RunFor(0.2);
    EXPECT_FALSE(CanTap("CloseAd"));
    // Taken while the ad is up; the clock of the game must stand at exactly this value until the
    // ad is closed.
    const double gameTime = Engine::Time::Now();
    Press({270, 480});
    // The ad swallows the touch, so the game underneath must not see it.
    EXPECT_FALSE(Engine::Input::Instance().FirstTouch());
    Release();
    TapOn("AdGround");
    RunFor(1);
    EXPECT_EQ(Engine::Time::Now(), gameTime);
    EXPECT_THAT(outcomes, ElementsAre("start"));

    CloseAd();
    EXPECT_GT(Engine::Time::Now(), gameTime);
    // Success is heard on closing, not on showing.
    EXPECT_THAT(outcomes, ElementsAre("start", "success"));
    EXPECT_THAT(Events("ad_interstitial"),
                ElementsAre("ad_interstitial_start default_interstitial", "ad_interstitial_count 1",
                            "ad_interstitial_click default_interstitial", "ad_interstitial_end default_interstitial"));
    // A first interstitial has no earlier one to measure from.
    EXPECT_THAT(Events("interval"), IsEmpty());

    // The pacing is pinned from both sides: nine seconds after the close the request is still
    // refused, and one second later it goes through. The events carry the time since the last
    // interstitial and the longer time that includes the second ad.
    RunFor(9);
    EXPECT_EQ(Ads().EnsureCanShowInterstitial(), Error::SkippedByConditionToShow);
    RunFor(1);
    Ads().ShowInterstitial();
    CloseAd();
    EXPECT_THAT(Events("interval"), ElementsAre(StartsWith("interval_from_last_interstitial 10."),
                                                StartsWith("interval_between_end_of_interstitial 12.")));
}

TEST_F(AdManagerTest, AVideoPaysOnceWhenWatchedAndNotWhenClosedEarly) {
    StartAndLoad();
    Ads().ShowRewardBasedVideoWithKey("Early", Reward(), Failure());
    // One second short of the full length, so closing now earns nothing.
    RunFor(RewardedSeconds - 1);
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre("SkippedByUser"));
    // With no reward ever paid, the span reads as very long rather than as zero.
    EXPECT_GT(Ads().GetTimeSpanFromLastRewardSuccess(), 24h);

    // Leaves time for the next video to load in place of the one just shown.
    RunFor(2);
    Ads().ShowRewardBasedVideoWithKey("Watched", Reward(), Failure());
    RunFor(2 * RewardedSeconds);
    // The video has been watched to its end, but the reward waits for the close.
    EXPECT_THAT(outcomes, SizeIs(1));
    CloseAd();
    // A second report of the same close must not pay again.
    Mediation().Report({Kind::Hidden, AdFormat::Rewarded});
    RunFor(0.2);
    EXPECT_THAT(outcomes, ElementsAre("SkippedByUser", "reward"));
    EXPECT_THAT(Events("ad_reward_end"), IsSupersetOf({"ad_reward_end Early False", "ad_reward_end Watched True"}));
    EXPECT_LT(Ads().GetTimeSpanFromLastRewardSuccess(), 1s);
}

TEST_F(AdManagerTest, ARewardLeftFromOneVideoDoesNotPayForTheNext) {
    StartAndLoad();
    Ads().ShowRewardBasedVideo(Reward(), Failure());
    CloseAd();
    // The reward arrives only after the video was closed and settled as skipped. It must be
    // dropped, or the next video, also closed early, would pay for it.
    Mediation().Report({Kind::RewardReceived, AdFormat::Rewarded});
    RunFor(2);
    Ads().ShowRewardBasedVideo(Reward(), Failure());
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre("SkippedByUser", "SkippedByUser"));
}

TEST_F(AdManagerTest, AnAdThatFailsToPlayIsReportedAndReplacedEvenIfItsCallerThrows) {
    StartAndLoad();
    // Only showing fails; loading still works, so both ads can be replaced below.
    Mediation().shows.Fail();
    Ads().ShowInterstitial(Success(), Failure());
    Ads().ShowRewardBasedVideo(Reward(),
                               [](Error error) { throw std::runtime_error(std::string(Engine::EnumName(error))); });
    RunFor(0.5);
    EXPECT_THAT(outcomes, ElementsAre("FailedToPlay"));
    // The exception from the callback ends up as a logged error and does not stop the replacement
    // of the video.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FailedToPlay")));
    EXPECT_THAT(Events("ad_"), IsSupersetOf({"ad_interstitial_failtoplay FailedToPlay:The ad cannot be played.",
                                             "ad_reward_failtoplay FailedToPlay:The ad cannot be played."}));
    // At half a second the failed ad is gone, and within the next second and a half both formats
    // are ready again.
    EXPECT_FALSE(Ads().IsInterstitialLoaded());
    RunFor(1.5);
    EXPECT_TRUE(Ads().IsInterstitialLoaded());
    EXPECT_TRUE(Ads().IsRewardBasedVideoLoaded());
}

TEST_F(AdManagerTest, ABannerThatFailsWaitsForTheNextRequestThenShowsRefreshesAndHides) {
    StartAndLoad();
    Mediation().SetFills("house-banner", false);
    Ads().ShowBanner(Success(), Failure());
    // Fifteen seconds see a single load: after a failure the banner is not tried again by itself.
    RunFor(15);
    EXPECT_THAT(outcomes, ElementsAre("FailedToLoad"));
    EXPECT_THAT(LoadedUnits("Banner"), SizeIs(1));
    EXPECT_FALSE(CanTap("BannerAd"));

    Mediation().SetFills("house-banner", true);
    Ads().ShowBannerWithKey("Title", Zandrix::Ads::AdPosition::TopCenter, Success(), Failure());
    RunFor(1);
    // A tap near the top of the screen, as heights count from the bottom; it hits the banner
    // because the request asked for TopCenter.
    Tap({270, 940});
    // Long enough for one refresh, which brings a second show event and a second impression, while
    // the caller hears success just once.
    RunFor(61);
    EXPECT_THAT(outcomes, ElementsAre("FailedToLoad", "success"));
    EXPECT_THAT(Events("ad_banner"),
                ElementsAre("ad_banner_show Title", "ad_banner_click Title", "ad_banner_show Title"));
    EXPECT_EQ(Ads().GetTotalImpressionsOfBanners(), 2);

    Ads().HideBanner();
    // A hidden banner must stay away past the time of its next refresh.
    RunFor(61);
    EXPECT_FALSE(Ads().IsBannerShown());
    EXPECT_FALSE(CanTap("BannerAd"));
}

TEST_F(AdManagerTest, ABannerWhoseRefreshFailsIsTakenDownAndComesBackOnlyWhenAskedFor) {
    StartAndLoad();
    Ads().ShowBanner(Success(), Failure());
    ASSERT_TRUE(RunUntil([] { return CanTap("BannerAd"); }));
    // While a banner shows, a request waits for its next load.
    Ads().ShowBannerWithKey("Later", Success(), Failure());
    Mediation().SetFills("house-banner", false);
    // The refresh comes due within this time and fails. The waiting request "Later" gets that
    // failure; the first caller, already told of success, hears nothing more.
    RunFor(61);
    EXPECT_THAT(outcomes, ElementsAre("success", "FailedToLoad"));
    EXPECT_FALSE(CanTap("BannerAd"));

    Mediation().SetFills("house-banner", true);
    // Filling works again, but the count of loads stays at two: only a new request brings the
    // banner back.
    RunFor(61);
    EXPECT_FALSE(CanTap("BannerAd"));
    EXPECT_THAT(LoadedUnits("Banner"), SizeIs(2));
    EXPECT_THAT(Events("ad_banner_show"), ElementsAre("ad_banner_show default_banner"));

    Ads().ShowBanner(Success(), Failure());
    EXPECT_TRUE(RunUntil([] { return CanTap("BannerAd"); }));
    EXPECT_THAT(outcomes, ElementsAre("success", "FailedToLoad", "success"));
}

TEST_F(AdManagerTest, TheReturnFromAnAdShowsNoAppOpenAdButTheNextReturnDoes) {
    Configure(R"({ "usesAppOpenAds": true, "showsAppOpenAds": true })");
    StartAndLoad();
    // An app-open ad shown on return has no caller to answer, so it is followed through these
    // events.
    Ads().OnAppOpenStarted.Subscribe([this] { outcomes.emplace_back("started"); });
    Ads().OnAppOpenEnded.Subscribe([this] { outcomes.emplace_back("ended"); });
    Ads().ShowInterstitial();
    CloseAd();
    // Showing an ad takes the player out of the app as well, so the return after one is let
    // through without a further ad, here even after half an hour.
    StayAway(30min);
    RunFor(0.5);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(Ads().GetTimeSpanFromLastInterstitial(), AllOf(Gt(60min), Lt(61min)));

    StayAway(1min);
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre("started", "ended"));
    EXPECT_THAT(Events("ad_appopen"),
                ElementsAre("ad_appopen_start default_appopen", "ad_appopen_end default_appopen"));
    EXPECT_DOUBLE_EQ(Ads().GetTotalAdRevenue(AdType::AppOpen), 0.005);

    RunFor(2);
    Local<Services::LocalAppOpenAds>().shows.Fail();
    Ads().ShowAppOpenAd(Success(), Failure());
    RunFor(0.5);
    EXPECT_EQ(outcomes.back(), "FailedToPlay");
    // The skip for one return must not outlive an ad that failed to play, or the next real return
    // would go without its ad.
    EXPECT_FALSE(Ads().SkipsAppOpenAdsOnce());
}

TEST_F(AdManagerTest, AnAppOpenAdThatCannotBeShownLeavesTheNextReturnItsAd) {
    Configure(R"({ "usesAppOpenAds": true, "showsAppOpenAds": true })");
    StartAndLoad();
    ASSERT_TRUE(Ads().IsAppOpenAdLoaded());
    // The ad goes stale between the check and the show, as it may while the clock runs on.
    Ads().ShowAppOpenAd(Success(), Failure(), [this] { host.PassTime(4h); });
    RunFor(0.5);
    // Neither success nor failure is heard for the stale ad, and the journal shows that the
    // service was never asked to show it.
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(JournalCalls("app-open-ads"), ElementsAre("load"));
    EXPECT_FALSE(Ads().SkipsAppOpenAdsOnce());

    // The stale ad was not replaced by itself, so a load is asked for. The return that follows
    // must then show the new ad, which proves that no skip was left behind.
    Ads().LoadAppOpenAd();
    ASSERT_TRUE(RunUntil([] { return Ads().IsAppOpenAdLoaded(); }));
    StayAway(1min);
    CloseAd();
    EXPECT_THAT(Events("ad_appopen_end"), ElementsAre("ad_appopen_end default_appopen"));
}

TEST_F(AdManagerTest, PaidImpressionsAreCountedStoredAndMarkedByMilestones) {
    StartAndLoad();
    std::vector<int> counts;
    Ads().OnAdImpressed.Subscribe([&](AdType, int count) { counts.push_back(count); });
    const auto pay = [this](AdFormat format, double dollars) {
        Mediation().Report(
            {.kind = Kind::RevenuePaid, .format = format, .impression = {dollars, "Net", "", "", "ANY"}});
        // Lets the report reach the main thread before the next one is sent, so the counts come in
        // a known order.
        Step(3);
    };
    pay(AdFormat::Banner, 0.001);
    // Zero and minus one still count as impressions, but they bring no revenue event and do not
    // lower the total.
    for (const double dollars : {0.01, 0.03, 0.0, -1.0}) {
        pay(AdFormat::Interstitial, dollars);
    }
    // Five reports have gone in without the milestone, so it does not simply follow their number.
    EXPECT_THAT(Events("ad_impression_5"), IsEmpty());
    pay(AdFormat::Rewarded, 0.5);
    pay(AdFormat::Banner, 0.001);

    // Each format has its own count: the banner's second impression gives 2 although five others
    // came between.
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 3, 4, 1, 2));
    EXPECT_THAT(Events("ad_impression_5"), SizeIs(1));
    EXPECT_THAT(Events("interstitial_"), ElementsAre("interstitial_impression_001", "interstitial_impression_003"));
    // Seven reports, of which the five with a positive amount are logged.
    EXPECT_THAT(Events("ad_revenue_paid"), AllOf(SizeIs(5), Contains("ad_revenue_paid 0.5 USD Rewarded Net")));

    // From here on the figures can come only from storage.
    Kill();
    Boot();
    Ads().ResetData();
    // The four interstitials earned 0.04 dollars: 0.04 / 4 * 1000 = 10. With no impressions the
    // answer is 0, not a division by zero.
    EXPECT_DOUBLE_EQ(Ads().GetCPM(AdType::Interstitial), 10);
    EXPECT_EQ(Ads().GetCPM(AdType::AppOpen), 0);
    EXPECT_EQ(Ads().GetAdRevenueSummary(), "BN:\t         2 times,\t $0.002000\n"
                                           "IV:\t         4 times,\t $0.040000\n"
                                           "RV:\t         1 times,\t $0.500000\n"
                                           "AO:\t         0 times,\t $0.000000\n"
                                           "TOTAL:\t $0.542000");
}

TEST_F(AdManagerTest, DummyAdsRunTheWholeFlowWithNoService) {
    host.info.flavour = Platform::Flavour::Development;
    Configure(R"({ "showsBannerOnOpen": true, "usesAppOpenAds": true, "showsAppOpenAds": true })");
    StartAndLoad();
    Ads().ShowInterstitial(Success(), Failure());
    CloseAd();
    Ads().ShowRewardBasedVideo([this](const auto& reward) { outcomes.push_back(reward.Label); }, Failure());
    CloseAd();
    Ads().ShowAppOpenAdWithDialog(Success(), Failure());
    CloseAd();
    RunFor(2);

    EXPECT_THAT(outcomes, ElementsAre("success", "Dummy", "success"));
    EXPECT_FALSE(CanTap("CloseAd"));
    // The interstitial above starts the pacing for the default key, while the key "Unpaced" is not
    // held by it.
    EXPECT_EQ(Ads().EnsureCanShowInterstitial(), Error::SkippedByConditionToShow);
    EXPECT_EQ(Ads().EnsureCanShowInterstitial("Unpaced"), Error::None);
    // Compared with a tolerance, as a sum of decimal fractions is not exact in binary.
    EXPECT_NEAR(Ads().GetTotalAdRevenue(), 0.001 + 0.03 + 0.04 + 0.02, 1e-9);
    EXPECT_THAT(Events("ad_revenue_paid"), SizeIs(3));
    EXPECT_THAT(LoadedUnits(), IsEmpty());
}

using AdThreadsTest = AdsTest;

TEST_F(AdThreadsTest, AnswersThatRaceWithTheFrameStillPayEachVideoOnce) {
    Configure(R"({ "showsBannerOnOpen": true, "usesAppOpenAds": true, "showsAppOpenAds": true })");
    // With no fill for the first rewarded unit, each video takes two answers to load, which gives
    // the race more chances.
    Mediation().SetFills("house-rewarded-high", false);
    // Frames no longer wait for the background threads, so an answer may arrive during any of
    // them.
    host.waitsForBackgroundWork = false;
    const auto await = [this](const std::function<bool()>& done) {
        // The short sleep gives those threads real time to answer; without it the frames could run
        // through the limit first.
        return RunUntil([&] { return std::this_thread::sleep_for(100us), done(); }, 600);
    };
    StartSdk();
    for (std::size_t video = 1; video <= 3; ++video) {
        ASSERT_TRUE(await([] { return Ads().IsRewardBasedVideoLoaded(); }));
        Ads().ShowRewardBasedVideo(Reward(), Failure());
        ASSERT_TRUE(await([] { return CanTap("CloseAd"); }));
        RunFor(RewardedSeconds);
        CloseAd();
        // The exact size is awaited, so a video that paid twice in one frame would never satisfy
        // it.
        ASSERT_TRUE(await([&] { return outcomes.size() == video; }));
    }
    ASSERT_TRUE(await([] { return Ads().IsAppOpenAdLoaded(); }));
    Ads().ShowAppOpenAd(Success(), Failure());
    ASSERT_TRUE(await([] { return CanTap("CloseAd"); }));
    CloseAd();
    ASSERT_TRUE(await([&] { return outcomes.size() == 4; }));

    EXPECT_THAT(outcomes, ElementsAre("reward", "reward", "reward", "success"));
    EXPECT_EQ(Ads().GetTotalImpressionsOfRewardedVideos(), 3);
}

} // namespace
