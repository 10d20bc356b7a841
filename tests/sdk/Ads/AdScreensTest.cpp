/*
 * Checks the screens that the SDK lays around an ad: the notice that plays before one, and the
 * backdrop behind a banner. The notice tests follow one request from the dialog through the ad to
 * the callbacks, with the service made to stall or fail on the way, and count how often the caller
 * is answered. The backdrop test resizes the screen and measures the covers in pixels.
 */
#include "tests/sdk/Ads/AdsTest.h"

#include "engine/ui/graphics/Image.h"
#include "sdk/Ads/UI/BannerBackground.h"
#include "sdk/Ads/UI/PreAdsDialog.h"
#include "sdk/UI/Gauge.h"

using namespace testing;

namespace {

class AdScreensTest : public AdsTest {
protected:
    // The dialog is kept while it is down, so whether it shows is told by its owner being active.
    static bool IsNoticeUp() { return Ads().PreAdsDialog()->Owner().IsActive(); }
};

TEST_F(AdScreensTest, TheNoticePlaysForASecondAndStaysBehindTheAdUntilThatEnds) {
    StartAndLoad();
    Ads().ShowInterstitialWithDialog("Key", Success(), Failure(), [this] { outcomes.emplace_back("start"); });
    // A second request while the notice is up is refused at once, without its own start and
    // without disturbing the first.
    Ads().ShowInterstitialWithDialog("Second", Success(), Failure());
    EXPECT_THAT(outcomes, ElementsAre("start", "FailedToPlay"));
    const auto& icon = Find<Engine::RectTransform>("AdIcon");
    const float dropHeight = icon.AnchoredPosition().y;

    // Fifteen of about sixty steps leave roughly three quarters of the gauge. The ad must not
    // start by step 57 and must have started by step 63, which pins the notice to a second.
    Step(15);
    EXPECT_NEAR(Find<Zandrix::UI::Gauge>("Gauge").GetRatio(), 0.76, 0.02);
    Step(42);
    EXPECT_THAT(Events("ad_interstitial_start"), IsEmpty());
    Step(6);
    EXPECT_THAT(Events("ad_interstitial_start"), ElementsAre("ad_interstitial_start Key"));
    EXPECT_NEAR(dropHeight - icon.AnchoredPosition().y, 256, 4);
    EXPECT_THAT(icon.Owner().Up(), IsNear(Engine::Axis::Y));

    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre("start", "FailedToPlay", "success"));
    EXPECT_FALSE(IsNoticeUp());

    Ads().ShowInterstitialWithDialog("Key", Success(), Failure());
    // The next ad is not loaded yet, so the request is refused before any notice opens.
    EXPECT_EQ(outcomes.back(), "NotLoadedYet");
    EXPECT_FALSE(IsNoticeUp());
    EXPECT_THAT(Events("ad_interstitial_notloaded"), IsEmpty());
}

TEST_F(AdScreensTest, WhenTheAdNeverComesTheNoticeOffersAWayOutAndOnlyASuccessIsHeardAfterThat) {
    StartAndLoad();
    for (const bool showsAtLast : {true, false}) {
        SCOPED_TRACE(showsAtLast ? "the ad shows at last" : "the ad fails at last");
        // The second round needs a new ad and has to sit out the pacing after the first, hence the
        // longer wait.
        ASSERT_TRUE(RunUntil([] { return Ads().EnsureCanShowInterstitial() == Error::None; }, 15));
        outcomes.clear();
        Mediation().shows.Stall();
        Ads().ShowInterstitialWithDialog(Success(), Failure());
        // The way out appears about two and a half seconds in: not yet at 2.4, but there at 2.6.
        RunFor(2.4);
        EXPECT_FALSE(CanTap("ClosePreAds"));
        RunFor(0.2);
        TapOn("ClosePreAds");
        // Leaving answers the caller with a failure although the ad is still pending, so what
        // comes later meets a request already answered.
        EXPECT_THAT(outcomes, ElementsAre("FailedToPlay"));
        EXPECT_FALSE(IsNoticeUp());

        if (showsAtLast) {
            Mediation().shows.Recover();
            CloseAd();
            EXPECT_THAT(outcomes, ElementsAre("FailedToPlay", "success"));
        } else {
            Mediation().shows.Fail();
            RunFor(0.5);
            EXPECT_THAT(Events("ad_interstitial_failtoplay"), SizeIs(1));
            // The late failure is logged, but the caller is not told of it twice.
            EXPECT_THAT(outcomes, ElementsAre("FailedToPlay"));
            Mediation().shows.Recover();
        }
    }
}

TEST_F(AdScreensTest, WithABrokenNoticeTheAdStillShows) {
    // An empty template gives no dialog, which must cost the player only the notice and not the
    // ad.
    WriteAsset("templates/ads/PreAdsDialog", "{}");
    StartAndLoad();
    Ads().ShowInterstitialWithDialog(Success(), Failure());
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("templates/ads/PreAdsDialog"), "Failed to instantiate PreAdsDialog."));
}

TEST_F(AdScreensTest, TheBackdropIsAsHighAsABannerOnThisScreenAndRunsOnToTheEdge) {
    // At 160 dots per inch one density-independent pixel is one pixel, so the table can be read in
    // either unit.
    host.screen.dpi = 160;
    // The heights sit on both sides of each limit: 400 still gives 32 and 401 gives 50, 720 still
    // gives 50 and 721 gives 90.
    for (const auto& [screenHeight, bannerHeight] : {std::pair{400, 32}, {401, 50}, {720, 50}, {721, 90}}) {
        host.Resize(360, screenHeight);
        host.screen.safeArea = {0, 20, 360, screenHeight - 20};
        // A step lets the layout take in the new size before the backdrop is measured against it.
        Step();
        Ads().BannerBackground()->Show(Engine::Color::Clear());
        Step();
        const auto& inner = Find<Engine::Image>("InnerCover");
        const Engine::Rect covered = inner.MyRect().ScreenRect();
        EXPECT_NEAR(covered.min.y, 20, 0.01);
        EXPECT_NEAR(covered.size.y, bannerHeight, 1);
        EXPECT_EQ(inner.MyColor(), Engine::Color::White());
        const Engine::Rect beyond = Find<Engine::RectTransform>("OuterCover").ScreenRect();
        // The outer cover meets the inner one at the edge of the safe area, 20, and reaches the
        // bottom of the screen, leaving no gap.
        EXPECT_NEAR(beyond.Max().y, 20, 0.01);
        EXPECT_LE(beyond.min.y, 0);
    }
}

} // namespace
