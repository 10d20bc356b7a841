/*
 * Plays whole levels through the game's own panels and buttons and checks stage order, progress
 * icons, level counter and coins. Pattern 0 runs the single table, 1 and 2 the grouped ones, and a
 * game has to be launched before a stage can be asked for. A cleared stage is worth 30 coins here,
 * which is where the sums in the tests come from. A reference to a stage turns empty once that
 * stage is destroyed, and this tells a rebuilt stage from the old one.
 */
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "services/configuration/LocalRemoteConfiguration.h"
#include "tests/game/GameFlowTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using LevelFlowTest = GameFlowTest;

TEST_F(LevelFlowTest, PlayStartsAsTheFirstFingerComesDown) {
    LaunchPattern(0);
    EXPECT_FALSE(Scene::Instance().Find("LoadingWindow"));
    EXPECT_FALSE(CanTap("RetryButton"));
    TapOn("Settings");
    EXPECT_TRUE(IsShown(PanelType::Title));

    Input::Instance().Press({270, 480});
    Step();
    EXPECT_TRUE(IsShown(PanelType::Game));
    EXPECT_FALSE(IsShown(PanelType::Title));
    EXPECT_TRUE(CanTap("RetryButton"));
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
}

TEST_F(LevelFlowTest, AGroupSlidesFromStageToStageAndPaysForAllAtItsEnd) {
    LaunchPattern(1);
    EXPECT_EQ(Icons(), "ooo");
    Win();
    EXPECT_EQ(Icons(), "xoo");
    Start();
    EXPECT_EQ(StageName(), "two");
    EXPECT_FALSE(Scene::Instance().Find("Trapdoor"));
    CurrentStage()->GetCoin(5);
    // The stage was started above already, so its rescue is reported directly; Win would wait for
    // another first tap.
    CurrentStage()->Rescued();
    Win();
    EXPECT_THAT(Camera::Main()->Owner().Position(), IsNear({0, 15, 0}));
    EXPECT_EQ(Icons(), "xxx");
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");

    TapOn("NextButton");
    Start();
    // Three stages at 30 and the 5 collected make 95. The counter has moved by one for each of the
    // three stages, from 0 to 3, while the label counts groups and goes to 2.
    EXPECT_EQ(Coins(), 95);
    EXPECT_EQ(TextOf("CoinCounter"), "95");
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 2");
    EXPECT_EQ(Icons(), "oo");
    EXPECT_THAT(Camera::Main()->Owner().Position(), IsNear({0, 12, 0}));
}

TEST_F(LevelFlowTest, ARetryRebuildsTheStageAndKeepsOnlyTheCoinsOfThoseBefore) {
    LaunchPattern(1);
    Win();
    Start();
    // The same retry is made once during play and once after a loss.
    for (const bool hasLost : {false, true}) {
        const Ref<BaseStage> before = CurrentStage();
        before->GetCoin(7);
        if (hasLost) {
            Lose();
            EXPECT_FALSE(CanTap("RetryButton"));
        }
        TapOn(hasLost ? "FailedRetryButton" : "RetryButton");
        ASSERT_TRUE(RunUntil([before] { return !before; }));
        EXPECT_EQ(StageName(), "two");
        EXPECT_TRUE(CurrentStage()->IsPlayable());
        EXPECT_TRUE(CanTap("RetryButton"));
        EXPECT_FALSE(CanTap("FirstTap"));
        // 30 from stage one and 30 for the running stage; the 7 collected before the retry are
        // gone.
        EXPECT_EQ(ThisStageManager::GetInstance().TotalEarnCoinAmount() + CurrentStage()->EarnCoinAmount(), 60);
    }
}

TEST_F(LevelFlowTest, CoinsOfAStageThatHasPaidCountOnlyUntilTheLevelClearScreenShows) {
    // In a group the last stage lives on behind the title until the slide to the next level takes it away.
    for (const int pattern : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "pattern " << pattern);
        LaunchPattern(pattern);
        const int paid = pattern == 0 ? 30 : 95;
        if (pattern == 1) {
            Win();
            CurrentStage()->GetCoin(5); // During the celebration of a middle stage: the level's.
            Win();
        }
        Win();
        const Ref<BaseStage> last = CurrentStage();
        ASSERT_TRUE(RunUntil([] { return CanTap("NextButton"); }));
        // The sum is settled once the button shows, so these 5 must change neither the total nor
        // the amount printed on the button.
        last->GetCoin(5);
        EXPECT_EQ(ThisStageManager::GetInstance().TotalEarnCoinAmount(), paid);
        EXPECT_EQ(TextOf("NextButton"), fmt::format("+{}", paid));

        TapOn("NextButton");
        ASSERT_TRUE(RunUntil([] { return IsShown(PanelType::Title); }));
        if (pattern == 1) {
            ASSERT_TRUE(last);
            last->GetCoin(5);
        }
        Start();
        EXPECT_EQ(Coins(), paid);
        EXPECT_EQ(ThisStageManager::GetInstance().TotalEarnCoinAmount(), 0);
    }
}

TEST_F(LevelFlowTest, ARetryJustAfterAWinLeavesTheNextStageToTheSlide) {
    LaunchPattern(1);
    Win();
    // The win is reported, but the next stage is not there yet. The retry must not bring stage two
    // early or make the game pass over it; Start then waits the slide out.
    TapOn("RetryButton");
    RunFor(0.5);
    EXPECT_EQ(StageName(), "one");
    Start();
    EXPECT_EQ(StageName(), "two");
}

TEST_F(LevelFlowTest, ASkipInSinglePlayGoesToTheNextTitleWithNoCoins) {
    LaunchPattern(0);
    for (const int level : {1, 2}) {
        Start();
        RunFor(12.5);
        EXPECT_FALSE(CanTap("SkipButton"));
        WatchVideoOf("SkipButton");
        EXPECT_TRUE(IsShown(PanelType::Title));
        EXPECT_EQ(Level(), level);
    }
    // Two skips lead to index 2 of the single table, the bonus stage, whose label has no number.
    EXPECT_EQ(TextOf("LevelText"), "BONUS LEVEL");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(LevelFlowTest, ASkipInAGroupClearsItsStageOnce) {
    LaunchPattern(2);
    Start();
    WatchVideoOf("SkipButton");
    // The video has cleared the stage already, so a second tap and a late rescue must not move the
    // counter past 1.
    TapOn("SkipButton");
    CurrentStage()->Rescued();
    RunFor(0.5);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Icons(), "xo");

    Start();
    EXPECT_FALSE(CanTap("SkipButton"));
    WatchVideoOf("SkipButton");
    TapOn("NextButton");
    Start();
    // Unlike in single play, skipped stages pay here: two at 30.
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(Level(), 2);
}

TEST_F(LevelFlowTest, ARestartInTheMiddleOfAGroupGoesOnWithTheNextStage) {
    LaunchPattern(1);
    Win();
    Restart();
    EXPECT_EQ(StageName(), "two");
    EXPECT_EQ(Icons(), "xoo");

    // The level counter wins over the stored group, also in a later pass through the table.
    JumpTo(9);
    // The first grouped table holds 3 + 2 = 5 stages, so level 9 is index 4 of the second pass:
    // the second stage of the second group. With two groups a pass that is the fourth group, hence
    // the label.
    EXPECT_EQ(StageName(), "one");
    EXPECT_EQ(Icons(), "xo");
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 4");
    EXPECT_FALSE(ThisStageManager::GetInstance().IsFirstAppearance());
}

TEST_F(LevelFlowTest, PastItsEndTheSingleTableLoopsWithoutItsFirstStage) {
    LaunchPattern(0);
    std::vector<std::string> played;
    for (const int level : {3, 4, 5, 6}) {
        JumpTo(level);
        played.push_back(StageName());
    }
    // Four entries fill levels 0 to 3. After that the expected names fit index 1 + level % 3:
    // level 4 gives 2, level 5 gives 3 and level 6 gives 1.
    EXPECT_THAT(played, ElementsAre("large", "bonus", "large", "two"));
}

// Leaving out the first stage would leave nothing to loop over here, so a single entry has to be
// its own repeat.
TEST_F(LevelFlowTest, ATableOfOneEntryRepeatsIt) {
    WriteAsset("tables/Levels", R"({"levelInfoList": [{"stageTemplate": "stages/two"}]})");
    LaunchPattern(0);
    JumpTo(5);
    EXPECT_EQ(StageName(), "two");
}

TEST_F(LevelFlowTest, AnEmptyTableIsRefusedByName) {
    WriteAsset("tables/Groups2", R"({"levelInfoList": []})");
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex("Groups2.*at least one entry")));
}

TEST_F(LevelFlowTest, RemoteValuesTuneTheGame) {
    WriteAsset("remote-config", R"({"ad_interval_sec": 40, "ad_delay_install_sec": 50, "clear_delay_msec": 60,
        "stage_pattern": 7, "grouping_stage_pattern": 2, "show_dialog_before_iv": true, "show_ad_middle_stage": false})");
    Launch();
    const ThisGameManager& game = ThisGameManager::GetInstance();
    EXPECT_THAT(
        (std::array{game.AdIntervalSec(), game.AdDelayInstallSec(), game.ClearDelayMsec(), game.StagePattern()}),
        ElementsAre(40, 50, 60, 7));
    EXPECT_TRUE(game.ShowDialogBeforeInterstitial());
    EXPECT_FALSE(game.ShowAdMiddleStage());
    // A grouping pattern of 2 chooses the second grouped table, which begins with the large stage.
    EXPECT_EQ(StageName(), "large");
}

TEST_F(LevelFlowTest, WhenRemoteConfigurationNeverAnswersTheLoadingScreenGivesWayToTheGameWithItsDefaults) {
    setup.pattern = 0;
    session.emplace(setup);
    // The fetch is stalled before the game is run on, so the pattern 0 set up above never arrives.
    Service<Services::LocalRemoteConfiguration>().fetching.Stall();
    RunFor(1);
    EXPECT_TRUE(Scene::Instance().Find("LoadingWindow"));
    ASSERT_TRUE(session->ReachTitle());
    // Three icons belong to the first grouped table, so that is the default when no value comes.
    EXPECT_EQ(Icons(), "ooo");
}

TEST_F(LevelFlowTest, ATallScreenWidensTheView) {
    LaunchPattern(0);
    // The ratio of height to width decides, not the pixel count: 1920 / 1080 = 1.78 keeps 48,
    // while 1792 / 828 = 2.16 gets 52, and so does the small 450 x 1000.
    const std::pair<glm::ivec2, float> cases[] = {
        {{1080, 2400}, 52}, {{2048, 2732}, 48}, {{828, 1792}, 52}, {{1080, 1920}, 48}, {{450, 1000}, 52}};
    for (const auto& [size, view] : cases) {
        session->Device().Resize(size.x, size.y);
        Step();
        EXPECT_EQ(Camera::Main()->FieldOfView(), view) << size.x << " x " << size.y;
    }
}

} // namespace
