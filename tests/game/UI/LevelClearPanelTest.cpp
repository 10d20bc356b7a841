/*
 * Plays whole levels through the game-flow fixture and checks what the level-clear screen pays and
 * where it leads. The tests launch a pattern, bring a stage to its clear, tap the plain or the
 * video button, and then read the wallet, the level counter and the panel on show. They depend on
 * order: saved gauge values and ad behaviour are set before the step that meets them. The last
 * test also strikes down a person behind the screen and watches the wallet on every frame.
 */
#include "framework/Common/MoneyManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/HumanPoint.h"
#include "game/Parts/Characters/PlayerCharactor.h"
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
        // A cleared stage pays 30, so these 4 picked-up coins make the 34 that the tests expect.
        CurrentStage()->GetCoin(4);
        CurrentStage()->Rescued();
        // The video has to be loaded as well, or a test that taps the video button would depend on
        // timing. A failed assertion leaves only this helper; the calling test runs on.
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
    // Four times 34 is 136, which rounds up to the next ten, 140.
    EXPECT_EQ(TextOf("PlusButton"), "+140");
    WatchVideoOf("PlusButton");
    // Once the video has paid, the plain coins must not be on offer too.
    EXPECT_FALSE(CanTap("NextButton"));
    Start();
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(Level(), 1);
}

TEST_F(LevelClearPanelTest, AFailedVideoLeavesThePlainCoinsToTake) {
    LaunchPattern(0);
    ReachButtons();
    // The failure is set before the tap so that this very show meets it.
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
            // Fifteen seconds leave time for a video to open, close and pay, so a second payment
            // or a second step of the level would show up below.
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
    // Each of these levels adds 20 percent, and the restart in between shows that the gauge is
    // kept. The third run is the bonus stage, which has no gauge and leaves the value at 40.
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
    // The component reports a fraction, while the saved value under its key is in percent.
    EXPECT_FLOAT_EQ(Find<ProgressBar>("LevelClearPanel").GetPercent(), 0.4f);
}

TEST_F(LevelClearPanelTest, InSinglePlayTheLevelThatFillsTheGaugeOffersNoVideoAndLeadsToTheSkin) {
    LaunchPattern(0);
    // With 90 saved, the 20 percent of the next level pass 100. The restart makes the game begin
    // from the saved value.
    Zandrix::IOUtility::EncryptedPrefs::SaveEncryptedFloat(ProgressBar::Key, 90);
    Restart();
    ReachButtons();
    EXPECT_FALSE(CanTap("PlusButton"));
    TapOn("NextButton");
    EXPECT_TRUE(RunUntil([] { return IsShown(PanelType::NewSkin); }));
    // The gauge starts again from nothing; the surplus of 10 is not carried over.
    EXPECT_EQ(Zandrix::IOUtility::EncryptedPrefs::LoadEncryptedFloat(ProgressBar::Key), 0);
}

TEST_F(LevelClearPanelTest, OtherGamesArePromotedFromTheEleventhLevelOn) {
    LaunchPattern(0);
    // The counter starts at zero, so 9 is the tenth level and 10 the eleventh. For 9 the full
    // three seconds must pass without the button.
    for (const int level : {9, 10}) {
        JumpTo(level);
        ReachButtons();
        EXPECT_EQ(RunUntil([] { return CanTap("CrossPromotionAdButton"); }, 3), level == 10);
    }
}

TEST_F(LevelClearPanelTest, ABlowBehindTheScreensFailsAClearOnlyUntilThePlayerHasTakenIt) {
    // The stage that ends each level has somebody on it whom a needle or a shot can still knock down.
    WriteAsset("stages/one", R"({"BaseStage": {}, "children": {
        "Person": {"template": "templates/people/Person", "position": [0, 0, -3]}}})");
    struct Case {
        std::string_view choice; ///< Empty for none.
        bool isLate;             ///< The tap comes just after the blow, before the failure screen.
        int pattern;
        int level;     ///< At the start; from 70 on a grouped level fills less of the gauge, which then stays short.
        int stages;    ///< Played from there to the end of the level.
        bool isMiddle; ///< The blow comes to the stage that opens a group, just after it has paid.
        float gauge;   ///< Percent.
        PanelType shownAfterBlow;
        std::function<void()> goOn;
        std::int64_t coins; ///< Paid once, while the level-clear screen is up.
    };
    // The second attempt picks up no coins, so the 4 of the failed one are lost: 30 for one stage,
    // 60 for a group of two.
    const auto retryAndTakeCoins = [this] {
        TapOn("FailedRetryButton");
        ASSERT_TRUE(RunUntil([] { return IsShown(PanelType::Game); }));
        CurrentStage()->Rescued();
        TapOn("NextButton");
    };
    const auto watchLateVideo = [this] { ASSERT_TRUE(RunUntil([this] { return session->Dismiss(); })); };
    const auto playOnAndTakeCoins = [this] {
        Win();
        Win();
        TapOn("NextButton");
    };
    for (const auto& [choice, isLate, pattern, level, stages, isMiddle, gauge, shownAfterBlow, goOn, coins] :
         {Case{"", false, 2, 70, 2, false, 0, PanelType::Continue, retryAndTakeCoins, 60},
          Case{"NextButton", true, 0, 0, 1, false, 0, PanelType::Continue, retryAndTakeCoins, 30},
          Case{"NextButton", false, 0, 0, 1, false, 90, PanelType::NewSkin, [this] { TapOn("NoThanksButton"); }, 34},
          Case{"PlusButton", false, 0, 0, 1, false, 0, PanelType::LevelClear, watchLateVideo, 140},
          Case{"", false, 1, 0, 3, true, 0, PanelType::Game, playOnAndTakeCoins, 94}}) {
        SCOPED_TRACE(testing::Message() << "choice \"" << choice << "\"" << (isLate ? " late" : "") << ", pattern "
                                        << pattern << (isMiddle ? ", middle stage" : ""));
        LaunchPattern(pattern);
        Zandrix::IOUtility::EncryptedPrefs::SaveEncryptedFloat(ProgressBar::Key, gauge);
        JumpTo(level);
        if (stages == 2) {
            Win();
        }
        if (isMiddle) {
            Start();
            CurrentStage()->GetCoin(4);
            CurrentStage()->Rescued();
        } else {
            ReachButtons();
        }
        // The blow falls about one second after the tap and the panel is checked a second later,
        // so a three-second delay keeps the video from opening before both are over.
        Service<Services::LocalAdMediation>().shows.SetDelay(std::chrono::seconds(3));
        std::vector<std::pair<std::int64_t, bool>> payments; // What was paid, and whether the clear screen was up.
        bool hasFailed = false;
        // The hook compares the wallet with that of the frame before: a step from 0 to 34 is
        // recorded as 34. Payments within one frame would be recorded as one sum.
        session->afterFrame = [&payments, &hasFailed, wallet = Coins()]() mutable {
            if (const std::int64_t now = Coins(); now != wallet) {
                payments.emplace_back(now - std::exchange(wallet, now), IsShown(PanelType::LevelClear));
            }
            hasFailed |= IsShown(PanelType::Continue);
        };
        const bool isChosen = !choice.empty() && !isLate;
        // A blow counts only while the player has not taken the clear, either by a button in time
        // or by the group having moved on.
        const bool isTaken = isChosen || isMiddle;
        if (isChosen) {
            TapOn(choice);
            RunFor(1);
        }

        Find<HumanPoint>("Person").MyHuman()->Knockdown(true);
        if (isLate) {
            RunFor(0.3);
            TapOn(choice);
        }
        RunFor(1);
        EXPECT_TRUE(IsShown(shownAfterBlow));
        // Both sides are booleans, so this demands that the stage has failed exactly when the
        // clear was not yet taken.
        EXPECT_NE(CurrentStage()->IsFailed(), isTaken);
        goOn();
        Start();
        RunFor(3);
        EXPECT_THAT(payments, testing::ElementsAre(std::pair(coins, true)));
        EXPECT_EQ(Level(), level + stages);
        EXPECT_TRUE(IsShown(PanelType::Game));
        EXPECT_NE(hasFailed, isTaken);
        // The hook refers to locals of this pass, so it must be gone before they are.
        session->afterFrame = {};
    }
}

} // namespace
