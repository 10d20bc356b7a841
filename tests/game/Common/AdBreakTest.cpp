#include "engine/core/scene/Scene.h"
#include "framework/Ads/VelmoraAdManager.h"
#include "game/Common/ThisStageManager.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Ads/UI/PreAdsDialog.h"
#include "services/Journal.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/game/GameFlowTest.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAreArray;

namespace {

using Zandrix::Ads::AdManager;

/// The interstitials that the game asks for on its own, as the mediation service is asked to show them.
class AdBreakTest : public GameFlowTest {
protected:
    AdBreakTest() {
        // A level of four stages, each but the last followed by a slide; and single play of one stage, over and over.
        WriteAsset("tables/Groups1", R"({"levelInfoList": [
            {"stageList": ["stages/one", "stages/two", "stages/one", "stages/two"]}]})");
        WriteAsset("tables/Levels", R"({"levelInfoList": [{"stageTemplate": "stages/one"}]})");
    }

    /// Launches at that level counter, with no delay after install and none between ads, and runs until the pacing
    /// rule would let an interstitial show: until the app has been open for a while. In grouped play the level-clear
    /// screen leaves its interstitial to the slide that follows it.
    void LaunchAt(int level, int pattern, bool showsDialog) {
        WriteAsset("remote-config",
                   fmt::format(R"({{"grouping_stage_pattern": {}, "ad_interval_sec": 0, "ad_delay_install_sec": 0,
                       "show_dialog_before_iv": {}, "show_ad_middle_stage": true}})",
                               pattern, showsDialog));
        Launch();
        if (level > 0) {
            JumpTo(level);
        }
        const auto canShow = [] {
            return AdManager::Instance().EnsureCanShowInterstitial(VelmoraAdManager::LevelClearKey) ==
                   AdManager::Error::None;
        };
        ASSERT_TRUE(RunUntil(canShow, 40));
    }

    /// From now on, notes each interstitial that the mediation is asked to show, by what is on screen then, and
    /// counts the times that a stage comes to wait for its first tap.
    void Watch() {
        session->afterFrame = [this, seen = InterstitialShows(), wasWaiting = IsWaiting()]() mutable {
            if (const std::size_t now = InterstitialShows(); now > seen) {
                seen = now;
                const bool isNoticed = AdManager::Instance().PreAdsDialog()->IsShown();
                shows.push_back(std::string(IsShown(PanelType::LevelClear) ? "clear" : "slide") +
                                (isNoticed ? ", noticed" : ""));
            }
            const bool waits = IsWaiting();
            waitsForTap += waits && !wasWaiting ? 1 : 0;
            wasWaiting = waits;
        };
    }

    /// Closes each ad as soon as it can be closed.
    void SitOut(double seconds) {
        for (const double end = session->Seconds() + seconds; session->Seconds() < end; Step()) {
            session->TapOn("CloseAd");
        }
    }

    std::size_t InterstitialShows() {
        const auto entries = Services::Journal(session->Device(), "ad-mediation").Entries();
        return std::ranges::count_if(entries, [](const Reader& entry) {
            return entry["call"].AsString() == "show" && entry["format"].AsString() == "Interstitial";
        });
    }

    static bool IsWaiting() { return Scene::Instance().Find("FirstTap") != nullptr; }

    std::vector<std::string> shows;
    int waitsForTap = 0;
};

TEST_F(AdBreakTest, TheGameAsksForAnInterstitialOnlyWhereAndFromWhenItShould) {
    enum class Act { ClearMiddleStage, TakeCoins };
    enum class Ad { Closed, Late };
    struct Case {
        const char* name;
        int pattern;
        int level; ///< Of the stage to clear.
        bool showsDialog;
        Act act;
        Ad ad;
        std::vector<std::string> shows;
    };
    const Case cases[] = {
        // The slide checks the level counter once it has grown past the stage that was cleared.
        {"a slide to level counter 2", 1, 1, true, Act::ClearMiddleStage, Ad::Closed, {}},
        {"a slide to level counter 3", 1, 2, false, Act::ClearMiddleStage, Ad::Closed, {"slide"}},
        {"a slide to 3 with a notice", 1, 2, true, Act::ClearMiddleStage, Ad::Closed, {"slide, noticed"}},
        {"a slide to 3 with a late ad", 1, 2, true, Act::ClearMiddleStage, Ad::Late, {"slide, noticed"}},
        // The clear screen checks it before the next level counts.
        {"the clear screen at level counter 0", 0, 0, false, Act::TakeCoins, Ad::Closed, {}},
        {"the clear screen at 1", 0, 1, false, Act::TakeCoins, Ad::Closed, {}},
        {"the clear screen at 2", 0, 2, false, Act::TakeCoins, Ad::Closed, {"clear"}},
        // In grouped play it leaves the ad to the slide into the next level, at level counter 4.
        {"the clear screen of a group", 1, 3, false, Act::TakeCoins, Ad::Closed, {"slide"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        shows.clear();
        waitsForTap = 0;
        LaunchAt(test.level, test.pattern, test.showsDialog);
        auto& mediation = Service<Services::LocalAdMediation>();
        if (test.ad == Ad::Late) {
            mediation.shows.Stall();
        }
        ASSERT_TRUE(session->TapToStart());
        Watch();
        CurrentStage()->Rescued();
        if (test.act == Act::TakeCoins) {
            TapOn("NextButton");
        }
        if (test.ad == Ad::Late) {
            // Play goes on from the notice's close button, and the ad that comes after all changes nothing.
            TapOn("ClosePreAds");
            ASSERT_TRUE(RunUntil([] { return CanTap("FirstTap"); }));
            ASSERT_TRUE(session->TapToStart());
            mediation.shows.Recover();
            TapOn("CloseAd");
            RunFor(1);
            EXPECT_TRUE(CanTap("RetryButton"));
        } else {
            SitOut(8);
        }
        EXPECT_FALSE(CanTap("ClosePreAds"));
        EXPECT_THAT(shows, ElementsAreArray(test.shows));
        EXPECT_EQ(waitsForTap, 1);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        session->afterFrame = nullptr;
    }
}

} // namespace
