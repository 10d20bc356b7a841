/*
 * Follows the offer to revive from its opening to the hook that it ends in. The scene wires the
 * two buttons to DoContinue and DoCancel on the Offer object, and NotingGame writes down which
 * GameManager hook is reached in the end. Whether a rewarded video has loaded before Offer()
 * decides if the gauge is shown, so tests that want an offer call LoadVideo first.
 */
#include "framework/ui/Panels/ContinuePanel.h"

#include "engine/core/Time.h"
#include "framework/Common/GameManager.h"
#include "framework/ui/Panels/ReviveGauge.h"
#include "sdk/Ads/AdManager.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;
using testing::ElementsAre;
using testing::IsEmpty;

struct NotingGame : GameManager {
    void Continue() override { hooks.emplace_back("Continue"); }
    void Retry() override { hooks.emplace_back("Retry"); }

    std::vector<std::string> hooks;
};

class ContinuePanelTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        LoadScene(R"({ "Canvas": { "Canvas": {}, "PanelSwitcher": {}, "children": { "Offer": {
            "template": "templates/ui/Stretch", "ContinueSystem": {},
            "ContinuePanel": { "panelType": "Continue", "titleTransfer": "WayOut" },
            "children": {
                "Gauge": { "RectTransform": { "anchoredPosition": [0, 300] }, "Image": {}, "ReviveGauge": {} },
                "Revive": { "template": "templates/ui/PartsButton", "ButtonParts": { "onClick": "Offer:DoContinue" } },
                "WayOut": {
                    "RectTransform": { "anchoredPosition": [0, -300] }, "Image": {}, "ImageParts": {},
                    "Button": { "onClick": "Offer:DoCancel" }
                }
            }
        } } } })");
        game = Engine::Scene::Instance().Create("Game").AddComponent<NotingGame>();
        Step();
    }

    void LoadVideo() {
        StartSdk();
        ASSERT_TRUE(RunUntil([] { return Zandrix::Ads::AdManager::Instance().IsRewardBasedVideoLoaded(); }, 20));
    }

    static void Offer() {
        Find<ContinuePanel>("Offer").SetCanRevive(true);
        Find<ContinuePanel>("Offer").Switch();
    }

    Engine::Ref<NotingGame> game;
};

TEST_F(ContinuePanelTest, WithoutAVideoThereIsNoOfferAndLeavingRetries) {
    Offer();
    // The gauge is active in the loaded scene, so not finding it shows that the panel took it
    // away, although reviving was allowed.
    EXPECT_FALSE(Engine::Scene::Instance().Find("Gauge"));
    TapOn("WayOut");
    Step();
    EXPECT_THAT(game->hooks, ElementsAre("Retry"));
}

TEST_F(ContinuePanelTest, AnOfferRunsOutInRealTimeAndLeavesAWayOut) {
    LoadVideo();
    // With game time standing still, the gauge can only run down by real time.
    Engine::Time::SetScale(0);
    Offer();
    RunFor(4);
    // The offer lasts 5 s, so after 4 s the gauge holds 1 - 4/5 = 0.2.
    EXPECT_NEAR(Find<ReviveGauge>("Gauge").FillAmount(), 0.2, 0.01);
    EXPECT_FALSE(CanTap("WayOut"));
    RunFor(1.1);
    EXPECT_FALSE(Engine::Scene::Instance().Find("Gauge"));
    EXPECT_TRUE(CanTap("WayOut"));
    // Running out calls no hook by itself; the player still has to tap the way out.
    EXPECT_THAT(game->hooks, IsEmpty());
}

TEST_F(ContinuePanelTest, WatchingTheVideoContinuesTheGame) {
    LoadVideo();
    Offer();
    TapOn("Revive");
    RunFor(6);
    TapOn("CloseAd");
    RunFor(1);
    // Continue stands alone in the list, so closing the ad is not also taken for leaving.
    EXPECT_THAT(game->hooks, ElementsAre("Continue"));
}

} // namespace
