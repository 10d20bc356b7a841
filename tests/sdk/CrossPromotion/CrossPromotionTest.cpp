#include "sdk/CrossPromotion/CrossPromotionAdPlayer.h"

#include "engine/core/Files.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/CrossPromotion/CrossPromotionAdManager.h"
#include "tests/sdk/Ads/AdsTest.h"
#include "tests/support/LocalHttpServer.h"

using namespace testing;
using namespace Zandrix::CrossPromotion;

namespace {

class CrossPromotionTest : public AdsTest {
protected:
    void Promote(const std::string& apps) {
        WriteAsset("Settings/CrossPromotionAdManager",
                   R"({ "presetCrossPromotionAdSettings": { "settings": [)" + apps + "] } }");
    }

    /// One app with all its links on `server`.
    void PromoteTracked(std::string_view trackingType) {
        Promote(fmt::format(R"({{ "AppIdentifier": "other", "VideoClip": "videos/promo.ogv", "TrackingType": "{}",
            "AndroidImpressionLink": "{}", "AndroidClickLink": "https://example.com/android",
            "AdjustImpressionLink": "{}", "AdjustClickLink": "https://example.com/adjust" }})",
                            trackingType, server.Url("/android"), server.Url("/adjust")));
    }

    CrossPromotionAdPlayer& MakeCard() {
        return *Build(R"({ "Canvas": {}, "children": { "Card": { "template": "templates/ads/CrossPromotionCard" } } })")
                    .GetComponentBelow<CrossPromotionAdPlayer>();
    }

    bool WaitForLog(const std::string& line) {
        return RunUntil(LocalHttpServer::Patient([&] { return Value(TakeInfos(), Contains(StartsWith(line))); }));
    }

    LocalHttpServer server{{{"/android", {.body = "counted"}}}};
};

TEST_F(CrossPromotionTest, TheCardTakesTurnsAmongTheOtherApps) {
    Promote(R"({ "AppTitleText": "A" }, { "AppTitleText": "This", "AppIdentifier": "com.example.hoistaway" },
               { "AppTitleText": "B" })");
    CrossPromotionAdPlayer& card = MakeCard();
    std::string titles;
    for (int i = 0; i < 4; ++i) {
        card.Play();
        titles += Find<Engine::Text>("TitleLabel").MyText();
    }
    EXPECT_THAT(titles, AnyOf("ABAB", "BABA"));
}

TEST_F(CrossPromotionTest, WithNothingToPromoteTheCardHides) {
    Promote(R"({ "AppIdentifier": "com.example.hoistaway" })");
    MakeCard().Play();
    Step();
    EXPECT_FALSE(CanTap("CrossPromotionAdButton"));
    EXPECT_THAT(TakeWarnings(), Contains("no cross-promotion-ad available"));
}

TEST_F(CrossPromotionTest, AnImpressionReachesTheServerWithItsValuesEncoded) {
    Engine::Files::Write(host.DataDirectory() / "advertising-id.txt", "a b&c=d");
    PromoteTracked("Tenjin");
    Start();
    RunFor(1.2);
    MakeCard().Play();
    ASSERT_TRUE(WaitForLog("Received: counted"));
    EXPECT_THAT(server.Requests(),
                ElementsAre("/android?advertising_id=a%20b%26c%3Dd&bundle_id=com.example.hoistaway&platform=android"));
    EXPECT_THAT(Events("ad_cross"), ElementsAre("ad_crosspromotion_start other promo"));
}

TEST_F(CrossPromotionTest, APressOpensTheClickLinkOnceHoweverOftenTheCardHasPlayed) {
    PromoteTracked("Adjust");
    CrossPromotionAdPlayer& card = MakeCard();
    card.Play();
    card.Play();
    Step();
    TapOn("CrossPromotionAdButton");
    EXPECT_THAT(host.openedLinks,
                ElementsAre("https://example.com/adjust?campaign=com.example.hoistaway&adgroup=android"));
    EXPECT_THAT(Events("ad_crosspromotion_click"), ElementsAre("ad_crosspromotion_click other promo"));
}

TEST_F(CrossPromotionTest, NeitherTheShippedCardNorTheEditorSendsAnything) {
    for (const bool isEditor : {false, true}) {
        host.info.isEditor = isEditor;
        Restart();
        if (isEditor) {
            PromoteTracked("Tenjin");
        }
        MakeCard().Play();
        Step();
        TapOn("CrossPromotionAdButton");
        EXPECT_THAT(TakeInfos(), Contains(EndsWith(" shown")));
    }
    EXPECT_THAT(host.openedLinks, IsEmpty());
    EXPECT_THAT(Events("ad_cross"), IsEmpty());
}

} // namespace
