/*
 * Runs achievements and skins against settings written by the fixture, since a skin can depend on
 * an achievement. Game counts, logins, parameters and coins go in through the user data, unlocks
 * are read from the achievement manager, and reports are read from the engine's journal. Restarts
 * in the middle of a test show which parts of the state are stored.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/EventSystem.h"
#include "sdk/SkinSelector/SkinManager.h"
#include "sdk/User/Achievements/AchievementManager.h"
#include "sdk/User/Achievements/AchievementSystem.h"
#include "sdk/User/Achievements/PayCoinAchievement.h"
#include "sdk/User/UserDataManager.h"
#include "tests/support/SdkTest.h"

using namespace testing;
using namespace Zandrix::User;

namespace {

class AchievementsAndSkinsTest : public SdkTest {
protected:
    void Prepare() override {
        SdkTest::Prepare();
        // An achievement's key is built from its fields, for example TotalGames_GTE_10,
        // BestExtensionParam_LT_5_time, ShopItem_crown_gold_30 or rescue_many. Changing a value
        // here changes the key that the tests and the skin settings below look up.
        WriteAsset("Settings/AchievementManager", R"({"achievements": [
            {"type": "TotalGames", "value": 10},
            {"type": "TotalLoginDays", "value": 1},
            {"type": "BestExtensionParam", "paramName": "time", "compare": "Less", "value": 5},
            {"itemName": "crown", "virtualCoin": "gold", "value": 30},
            {"manager": "Ordered", "NewAchievement": {"group": "rescue", "key": "many", "target": 4}}
        ]})");
        WriteAsset("Settings/SkinManager", R"({"skinGroups": [
            {"Part": "Body", "Skins": [
                {"Name": "Plain", "Thumbnail": "sprites/ui/icons/shirt.svg"},
                {"Name": "Golden", "Thumbnail": "sprites/ui/coin.svg"},
                {"Name": "Veteran", "Thumbnail": "sprites/ui/icons/gear.svg", "Achievement": "TotalGames_GTE_10"}]},
            {"Part": "Hat", "Skins": [{"Name": "Cap"}]}
        ]})");
    }

    static UserDataManager& User() { return UserDataManager::Instance(); }
    static AchievementManager& Achievements() { return AchievementManager::Instance(); }
    static std::string SelectedBody() { return SkinManager::Instance().GetSelectedSkin("Body")->Name(); }
    std::vector<std::string> Reports() { return JournalValues("engine-reporting", "parameters"); }
};

} // namespace

TEST_F(AchievementsAndSkinsTest, AThresholdUnlocksAtItsCountIsReportedOnceAndOutlastsARestart) {
    User().IncrementGamePlayCount(true, 9);
    EXPECT_THAT(Reports(), IsEmpty());
    // The tenth game, after nine counted in one call. The process is killed straight afterwards,
    // so the unlock must already have been stored.
    User().IncrementGamePlayCount(false);
    Kill();
    Boot();
    EXPECT_TRUE(Achievements().IsUnlocked("TotalGames_GTE_10"));

    User().Login();
    User().RegisterParameter("time", 3, BestIs::Least);
    User().IncrementGamePlayCount(false);
    // The games threshold appears once, although an eleventh game followed the restart. The time
    // of 3 meets the condition of being less than 5.
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("TotalGames_GTE_10"), HasSubstr("TotalLoginDays_GTE_1"), _, _,
                                       HasSubstr("BestExtensionParam_LT_5_time")));

    Achievements().ResetData();
    EXPECT_FALSE(Achievements().Find("TotalGames_GTE_10")->IsUnlocked());
}

TEST_F(AchievementsAndSkinsTest, AnItemIsPaidForOnceAndOnlyWhenTheCoinsSuffice) {
    auto& crown = dynamic_cast<PayCoinAchievement&>(*Achievements().Find("ShopItem_crown_gold_30"));
    User().EarnVirtualCoin(crown.Coin(), 29);
    EXPECT_FALSE(Achievements().TryPurchaseAchievement(crown));
    // 29 + 41 = 70, and the price of 30 leaves 40. The second purchase succeeds without charging,
    // because the item is already owned.
    User().EarnVirtualCoin(crown.Coin(), 41);
    EXPECT_TRUE(Achievements().TryPurchaseAchievement(crown));
    EXPECT_TRUE(Achievements().TryPurchaseAchievement(crown));
    EXPECT_EQ(crown.Coin().Current(), 40);
}

TEST_F(AchievementsAndSkinsTest, OrderedAchievementsUnlockInTurnAndShowThroughTheirWrapper) {
    // Listed out of order on purpose: the trailing number ranks "one" before "many". The first
    // step of progress completes "one", and the next three count towards "many", which needs 4.
    AchievementSystem::OrderedAchievementManager steps({{{"rescue", "many", "", 4}, 2}, {{"rescue", "one"}, 1}});
    EXPECT_TRUE(steps.AddProgress("rescue"));
    EXPECT_FALSE(steps.AddProgress("rescue", 3));
    EXPECT_THAT(Reports(), ElementsAre(R"({"achievement_group":"rescue","achievement_id":"one"})"));

    Restart();
    // The achievement from the settings reads the progress that the local manager stored under the
    // same group and key.
    EXPECT_EQ(Achievements().Find("rescue_many")->RatioText(), "3/4");
    EXPECT_FALSE(Achievements().Find("rescue_many")->IsUnlocked());
}

TEST_F(AchievementsAndSkinsTest, TheSelectorTakesAnAvailableSkinAndExplainsALockedOne) {
    User().IncrementGamePlayCount(true, 4);
    SkinManager::Instance().ShowSelector();
    Step();
    TapOn("Veteran");
    EXPECT_EQ(Find<Engine::Text>("HowToUnlock").MyText(), "Play 10 times");
    EXPECT_EQ(SelectedBody(), "Plain");
    TapOn("Dialog");

    Press(Engine::EventSystem::FindTapPoint(Find("Golden")).value());
    // Holding for just over a second opens the details of an available skin without selecting it,
    // where a short tap would select.
    RunFor(1.1);
    Release();
    EXPECT_EQ(Find<Engine::Text>("Name").MyText(), "Golden");
    EXPECT_EQ(SelectedBody(), "Plain");
    TapOn("Dialog");

    // Looking at the details does not use up the "new" mark; selecting the skin does.
    EXPECT_TRUE(SkinManager::Instance().ContainsNew());
    TapOn("Golden");
    EXPECT_FALSE(SkinManager::Instance().ContainsNew());
    EXPECT_THAT(Reports(), ElementsAre(R"({"skin_id":"Body/Golden"})"));
    TapOn("Hat");
    EXPECT_TRUE(CanTap("Cap"));
    EXPECT_FALSE(CanTap("Golden"));
    TapOn("Close");
    EXPECT_FALSE(CanTap("Cap"));

    Restart();
    EXPECT_EQ(SelectedBody(), "Golden");
    // 4 + 6 = 10 games unlock "Veteran", which brings the mark back.
    User().IncrementGamePlayCount(true, 6);
    EXPECT_TRUE(SkinManager::Instance().ContainsNew());
}
