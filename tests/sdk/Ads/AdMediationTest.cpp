/*
 * Checks what reaches the ad services beneath the manager: which unit ids are tried and in what
 * order, which bid goes with a load, and when an app-open ad is replaced or an interstitial takes
 * its place. A test first sets how the services answer, by fills, failures or stalls, then starts
 * the SDK and reads the journal of the calls made. Ids and remote settings must be in place before
 * the start. The last test looks at a plain value and needs no app.
 */
#include "tests/sdk/Ads/AdsTest.h"

#include "engine/core/Files.h"
#include "services/ads/LocalAppOpenAds.h"
#include "services/ads/LocalHeaderBidding.h"

using namespace std::chrono_literals;
using namespace testing;
using namespace Zandrix::Ads;

namespace {

using AdMediationTest = AdsTest;

// The empty second id is passed over, so the order is A, then C. The failure of A stays silent
// because C is still to come; that of C is reported.
TEST_F(AdMediationTest, AFailedUnitFallsBackToTheNextAndOnlyTheLastFailureIsReported) {
    Configure(R"({ "usesRewardBasedVideo": false,
        "maxAdIdsForAndroid": { "InterstitialId": "A", "InterstitialId2": "", "InterstitialId3": "C" } })");
    Mediation().SetFills("A", false);
    Mediation().SetFills("C", false);
    Start();
    RunFor(9);
    EXPECT_THAT(LoadedUnits(), ElementsAre("A", "C"));
    EXPECT_THAT(Events("ad_interstitial_fail"), ElementsAre("ad_interstitial_failtoload FailedToLoad:No fill."));

    Mediation().SetFills("C", true);
    RunFor(3);
    // A late failure of A arrives when C is already loaded. It must neither discard C, nor start
    // another load, nor be logged.
    Mediation().Report({Platform::AdReport::Kind::LoadFailed, Platform::AdFormat::Interstitial, "A"});
    RunFor(0.2);
    EXPECT_THAT(LoadedUnits(), ElementsAre("A", "C", "A", "C"));
    EXPECT_THAT(Events("ad_interstitial_fail"), SizeIs(1));
    Ads().ShowInterstitial(Success(), Failure());
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_THAT(JournalValues("ad-mediation", "unit", "show"), ElementsAre("C"));
    // Four loads went out, but the bid was asked for once.
    EXPECT_THAT(JournalValues("header-bidding", "slot"), ElementsAre("house-interstitial-slot"));
}

TEST_F(AdMediationTest, TheServiceIsToldWhichUnitsAreTriedInTurn) {
    Configure(R"({ "maxAdIdsForAndroid": { "BannerId": "banner",
        "InterstitialId": "A", "InterstitialId2": "A", "InterstitialId3": "B",
        "RewardedVideoId": "R", "RewardedVideoId2": "", "RewardedVideoId3": "R" } })");
    Start();
    // Repeated and empty ids are dropped within a format: A, A, B becomes A, B, and R, empty, R
    // becomes R.
    EXPECT_THAT(JournalValues("ad-mediation", "units"), ElementsAre(R"(["banner","A","B","R"])"));
    // Only the interstitial has more than one distinct id left, so only its units are named here.
    EXPECT_THAT(JournalValues("ad-mediation", "value", "setExtraParameter"), ElementsAre("A,B"));
    EXPECT_THAT(JournalValues("ad-mediation", "unit", "setUnitExtraParameter"), ElementsAre("A", "B"));
}

TEST_F(AdMediationTest, WithMultiUnitLoadingSwitchedOffRemotelyOnlyTheThirdIdIsLoaded) {
    // Written before the start, so that the SDK finds the setting when it reads its configuration.
    Engine::Files::Write(host.DataDirectory() / "remote-config.json",
                         R"({ "uses_applovin_multi_ad_unit_loading": false })");
    StartAndLoad();
    EXPECT_THAT(LoadedUnits(), ElementsAre("house-rewarded", "house-interstitial"));
}

TEST_F(AdMediationTest, ALoadWaitsForItsBidAndGoesOnWhateverTheAnswer) {
    Services::Responder& bids = Local<Services::LocalHeaderBidding>().bids;
    // While the bids hang, no unit may be loaded; once they fail, the loads go on and carry the
    // error in place of a bid.
    bids.Stall();
    Start();
    RunFor(2);
    EXPECT_THAT(LoadedUnits(), IsEmpty());
    bids.Fail();
    RunFor(0.5);
    EXPECT_TRUE(Ads().IsInterstitialLoaded() && Ads().IsRewardBasedVideoLoaded());

    bids.Recover();
    Ads().ShowBanner();
    RunFor(0.5);
    // The first two entries belong to the loads that were held up, the third to the banner asked
    // for after the recovery.
    EXPECT_THAT(JournalValues("ad-mediation", "name", "setUnitLocalParameter"),
                ElementsAre("amazon_ad_error", "amazon_ad_error", "amazon_ad_response"));
    EXPECT_THAT(JournalValues("header-bidding", "size"), ElementsAre("[320,480]", "[0,0]", "[320,50]"));
}

TEST_F(AdMediationTest, AnInterstitialStandsInForAnAppOpenAdOnlyInThatStyle) {
    Configure(R"({ "usesAppOpenAds": true, "showsAppOpenAds": true })");
    // No app-open ad can ever load here, so a success below must come from the interstitial.
    Local<Services::LocalAppOpenAds>().loads.Fail();
    StartAndLoad();
    EXPECT_EQ(Ads().EnsureCanShowAppOpenAd(), Error::NotLoadedYet);

    Ads().SetAppOpenAdsStyle(AdMediation::AppOpenAdsType::AdmobAndInterstitial);
    Ads().ShowAppOpenAdWithDialog(Success(), Failure());
    EXPECT_TRUE(Ads().ShouldShowPreAdsDialogForAppOpenAds());
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    // The caller asked for an app-open ad, so its end is logged under that name; the interstitial
    // adds only to its own count.
    EXPECT_THAT(Events("ad_appopen"), ElementsAre("ad_appopen_end default_appopen"));
    EXPECT_THAT(Events("ad_interstitial"), ElementsAre("ad_interstitial_count 1"));
    EXPECT_TRUE(RunUntil([] { return Ads().IsInterstitialLoaded(); }, 2));
}

TEST_F(AdMediationTest, ALoadRequestReplacesAnAppOpenAdOnlyOnceItIsStale) {
    Configure(R"({ "usesAppOpenAds": true })");
    StartAndLoad();
    // One minute short of four hours the ad still counts as fresh, and the request does not reach
    // the service.
    host.PassTime(4h - 1min);
    Ads().LoadAppOpenAd();
    RunFor(0.5);
    EXPECT_TRUE(Ads().IsAppOpenAdLoaded());
    EXPECT_THAT(JournalCalls("app-open-ads"), SizeIs(1));

    host.PassTime(1min);
    EXPECT_FALSE(Ads().IsAppOpenAdLoaded());
    // Switching the ads on starts the load by itself, as nothing else asks for one here.
    Ads().SetShowsAppOpenAds(true);
    RunFor(0.5);
    EXPECT_TRUE(Ads().IsAppOpenAdLoaded());
}

TEST_F(AdMediationTest, ACloneHasTheTrimmedIdsAndAStubCannotBeClonedThroughTheBase) {
    ApplovinAdMediation ids(Platform::Os::Android);
    ids.BannerId = " b\n";
    ids.RewardedVideoId3 = "\tr3 ";
    ids.Trim();
    EXPECT_EQ(static_cast<AdMediation&>(ids).Clone()->ToString(), "SDK [B:b, I://, R://r3]");

    const IronsourceAdMediation stub;
    // A type that cannot be copied this way gives null and logs an error, so callers have to check
    // the result.
    EXPECT_EQ(static_cast<const AdMediation&>(stub).Clone(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unsupported AdMediation Type"));
}

TEST(AdRevenueTest, ItReadsBrieflyAndInsistsOnAFormat) {
    const auto paying = [](double amount) {
        return AdRevenue(amount, "USD", "Net", AdType::Rewarded, "", "", "exact");
    };
    EXPECT_EQ(paying(0.012345).ToString(), "0.0123USD - Net:Rewarded (exact)");
    EXPECT_EQ(paying(10).ToString(), "10USD - Net:Rewarded (exact)");
    // The same kind of value was built and printed above without complaint; only asking for its
    // format throws.
    EXPECT_THROW(paying(1).AdFormat(), std::logic_error);
}

} // namespace
