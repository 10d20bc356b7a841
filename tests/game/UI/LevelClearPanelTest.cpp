#include "game/Common/ThisStageManager.h"
#include "game/UI/Clear/ProgressBar.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/game/GameFlowTest.h"

using namespace Engine;

namespace {

class LevelClearPanelTest : public GameFlowTest {
protected:
    /// Wins a level of 34 coins in single play, and waits until both buttons can pay.
    void ReachButtons() {
        Start();
        CurrentStage()->GetCoin(4);
        CurrentStage()->Rescued();
        ASSERT_TRUE(RunUntil(
            [] { return CanTap("NextButton") && Zandrix::Ads::AdManager::Instance().IsRewardBasedVideoLoaded(); }));
    }

    /// Closes every ad that comes.
    void SitOut(double seconds) {
        for (const double end = session->Seconds() + seconds; session->Seconds() < end; Step()) {
            session->Dismiss();
        }
    }
};

TEST_F(LevelClearPanelTest, AVideoPaysFourfoldRoundedUp) {
    LaunchPattern(0);
    ReachButtons();
    EXPECT_EQ(TextOf("NextButton"), "+34");
    EXPECT_EQ(TextOf("PlusButton"), "+140");
    WatchVideoOf("PlusButton");
    EXPECT_FALSE(CanTap("NextButton"));
    Start();
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(Level(), 1);
}

TEST_F(LevelClearPanelTest, AFailedVideoLeavesThePlainCoinsToTake) {
    LaunchPattern(0);
    ReachButtons();
    Service<Services::LocalAdMediation>().shows.Fail();
    TapOn("PlusButton");
    RunFor(3);
    EXPECT_EQ(Coins(), 0);
    TapOn("NextButton");
    Start();
    EXPECT_EQ(Coins(), 34);
}

TEST_F(LevelClearPanelTest, ItPaysOnceAndMovesOnOnceHoweverItsButtonsAreTapped) {
    struct Case {
        std::string_view first;
        std::string_view second;
        int coins;
    };
    for (const auto& [first, second, coins] :
         {Case{"NextButton", "NextButton", 34}, Case{"NextButton", "PlusButton", 34},
          Case{"PlusButton", "NextButton", 140}, Case{"PlusButton", "PlusButton", 140}}) {
        // A button acts an eighth of a second after its tap: the second tap comes before that, or after.
        for (const double gap : {0.0, 0.2}) {
            SCOPED_TRACE(testing::Message() << first << ", " << gap << " s, " << second);
            LaunchPattern(0);
            ReachButtons();
            TapOn(first);
            RunFor(gap);
            session->TapOn(second);
            SitOut(15);
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(Level(), 1);
            EXPECT_TRUE(IsShown(PanelType::Title));
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
    }
}

TEST_F(LevelClearPanelTest, TheGaugeGrowsFromRunToRunButNotOnABonusStage) {
    LaunchPattern(0);
    for (const std::string_view percent : {"20%", "40%"}) {
        ReachButtons();
        RunFor(0.5);
        EXPECT_EQ(TextOf("SkinGauge"), percent);
        TapOn("NextButton");
        Start();
        Restart();
    }
    ReachButtons();
    EXPECT_FALSE(Scene::Instance().Find("SkinGauge"));
    EXPECT_FLOAT_EQ(Find<ProgressBar>("LevelClearPanel").GetPercent(), 0.4f);
}

TEST_F(LevelClearPanelTest, InSinglePlayTheLevelThatFillsTheGaugeOffersNoVideoAndLeadsToTheSkin) {
    LaunchPattern(0);
    Zandrix::IOUtility::EncryptedPrefs::SaveEncryptedFloat(ProgressBar::Key, 90);
    Restart();
    ReachButtons();
    EXPECT_FALSE(CanTap("PlusButton"));
    TapOn("NextButton");
    EXPECT_TRUE(RunUntil([] { return IsShown(PanelType::NewSkin); }));
    EXPECT_EQ(Zandrix::IOUtility::EncryptedPrefs::LoadEncryptedFloat(ProgressBar::Key), 0);
}

TEST_F(LevelClearPanelTest, OtherGamesArePromotedFromTheEleventhLevelOn) {
    LaunchPattern(0);
    for (const int level : {9, 10}) {
        JumpTo(level);
        ReachButtons();
        EXPECT_EQ(RunUntil([] { return CanTap("CrossPromotionAdButton"); }, 3), level == 10);
    }
}

} // namespace
