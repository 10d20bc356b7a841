/*
 * Exercises the managers that live once per game: how they are found or made, what they keep
 * across runs, and how a retry and a fade proceed. Instance() uses the manager in the scene and
 * otherwise makes one, while Existing() only looks. Level and money are written to the encrypted
 * prefs, which Kill and Boot put to the test by ending a run abruptly and starting another. The
 * wallet tests also record each announced amount, so that silence can be checked as well as sound
 * values.
 */
#include "framework/Common/FadeManager.h"
#include "framework/Common/GameManager.h"
#include "framework/Common/GameStructure.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "framework/ui/Parts/ImageParts.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;
using testing::Contains;
using testing::ElementsAre;
namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;

using ManagersTest = FrameworkTest;

TEST_F(ManagersTest, AMissingManagerIsMadeAndFiledUnderItsRoot) {
    // Has to come before the first Instance(), which would create the manager.
    EXPECT_FALSE(LevelManager::Existing());
    EXPECT_EQ(LevelManager::Instance().Owner().Path(), "GameStructure/Managers/LevelManager");
    EXPECT_THAT(TakeInfos(), Contains("Create singleton object: LevelManager"));
    EXPECT_FALSE(GameStructure::LevelDesign().Parent());
    // A type outside the known ones gives null.
    EXPECT_FALSE(GameStructure::Instance().GetTrans(static_cast<GameStructure::Type>(4)));
}

TEST_F(ManagersTest, TheScenesOwnManagerIsUsedAndASecondOneRemovesItself) {
    LoadScene(R"({
        "GameStructure": { "tag": "Ours" },
        "First": { "LevelManager": {} },
        "Second": { "LevelManager": {} }
    })");
    EXPECT_EQ(LevelManager::Instance().Name(), "First");
    // Only the surplus component goes; the object that carried it stays and can still be found.
    EXPECT_FALSE(Find("Second").GetComponent<LevelManager>());
    EXPECT_TRUE(GameStructure::Managers().Parent()->HasTag("Ours"));
}

TEST_F(ManagersTest, TheLevelCounterSurvivesBeingKilledAndStaysInItsRange) {
    // At level 0 this changes nothing, so the two increases below lead to 2 and not to 1.
    LevelManager::Instance().Decrease();
    LevelManager::Instance().Increase();
    LevelManager::Instance().Increase();
    Kill();
    Boot();
    LevelManager& levels = LevelManager::Instance();
    EXPECT_EQ(levels.CurrentLevel(), 2);

    // Init reads the stored level again and clamps it to 0 through 998.
    for (const auto& [stored, loaded] : {std::pair{-5, 0}, {998, 998}, {5000, 998}}) {
        Prefs::SaveEncryptedInt("CurrentLevel", stored);
        levels.Init();
        EXPECT_EQ(levels.CurrentLevel(), loaded);
    }
    levels.Increase();
    EXPECT_EQ(levels.CurrentLevel(), 998);
    // The score to add is one more than the level: 998 + 1.
    EXPECT_EQ(levels.CurrentAddScore(), 999);
}

TEST_F(ManagersTest, TheBaseRetryReloadsTheSceneBehindAFadeThatTakesEveryTap) {
    LoadScene(R"({
        "Game": { "GameManager": {} },
        "Canvas": { "Canvas": {}, "VelmoraCanvas": {}, "children": { "Play": { "template": "templates/ui/Button" } } }
    })");
    EXPECT_EQ(host.targetFrameRate, 60);
    Step();
    ASSERT_TRUE(CanTap("Play"));
    // This reference turns null when the reload destroys the old manager, which is how the loop
    // below notices the new scene.
    const Engine::Ref<GameManager> first = GameManager::Instance();

    LevelManager::Instance().ChangeLevel(7);
    EXPECT_THAT(TakeErrors(), ElementsAre("don't override Retry() in Game"));
    // No frame has passed yet: the cover blocks taps from the moment the fade starts, long before
    // it is opaque.
    EXPECT_FALSE(CanTap("Play"));
    Engine::Color lastSeen;
    int frames = 0;
    // The bound of 60 frames keeps a reload that never happens from hanging the test.
    for (; first && frames < 60; ++frames) {
        lastSeen = Find<Engine::Image>("FadeBackground").MyColor();
        Step();
    }

    EXPECT_NEAR(frames, 12, 1);
    // The last colour seen before the reload is full black, so the change of scenes stays hidden.
    EXPECT_EQ(lastSeen, Engine::Color::Black());
    EXPECT_EQ(GameManager::Instance().Name(), "Game");
    EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 7);
    Step();
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(ManagersTest, FadingInEndsWithTheCoverHidden) {
    LoadScene(R"({ "Canvas": { "Canvas": {}, "VelmoraCanvas": {} } })");
    bool isOver = false;
    FadeManager::Instance().FadeIn(Engine::Color::White(), 0.2f, [&] { isOver = true; });
    const auto& cover = Find<Engine::Image>("FadeBackground");
    Step();
    EXPECT_TRUE(cover.IsEnabled());
    // The cover has to span the whole canvas, or taps and the old picture would show at its sides.
    EXPECT_EQ(cover.MyRect().Size(), Engine::Vec2(1080, 1920));
    ASSERT_TRUE(RunUntil([&] { return isOver; }));
    EXPECT_FALSE(cover.IsEnabled());
}

class WalletTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        // Collects the amounts in order, so a missing, repeated or needless announcement shows up
        // in the list.
        Wallet().onUpdateAmountAction.Subscribe([this](std::int64_t amount) { announced.push_back(amount); });
    }

    static MoneyManager& Wallet() { return MoneyManager::Instance(); }

    std::vector<std::int64_t> announced;
};

TEST_F(WalletTest, OnlyRealChangesAreAnnouncedAndTheySurviveBeingKilled) {
    Wallet().Earn(400);
    // Spending nothing succeeds but announces nothing; too large or negative sums are refused and
    // leave the amount alone.
    EXPECT_TRUE(Wallet().SpendMoney(0));
    EXPECT_FALSE(Wallet().SpendMoney(500));
    EXPECT_FALSE(Wallet().SpendMoney(-5));
    EXPECT_TRUE(Wallet().SpendMoney(150));
    EXPECT_THAT(announced, ElementsAre(400, 250));
    Kill();
    Boot();
    EXPECT_EQ(Wallet().CurrentAmount(), 250);
}

TEST_F(WalletTest, OneEarningMayPassTheCapAndLaterOnesAreDropped) {
    Wallet().Earn(999'990);
    // The wallet is still below its cap, so the whole 300 is accepted: 999,990 + 300 = 1,000,290.
    // From then on nothing is added and the callback of an earning is not called.
    Wallet().Earn(300);
    Wallet().Earn(1, [](std::int64_t) { ADD_FAILURE(); });
    Wallet().EarnOnView(1);
    EXPECT_TRUE(Wallet().IsMaxMoney());
    EXPECT_THAT(announced, ElementsAre(999'990, 1'000'290));
}

TEST_F(WalletTest, CoinsOnViewCannotBeSpentUntilTheyAreSaved) {
    Wallet().EarnOnView(30);
    // Joins the coins that wait to be saved, yet is not announced until then.
    Wallet().EarnOnSilent(12);
    EXPECT_TRUE(Wallet().IsEnoughMoneyOnView(30));
    EXPECT_FALSE(Wallet().IsEnoughMoney(1));
    Wallet().SaveEarnMoney();
    // The waiting 30 + 12 were moved by the first call, so this one adds nothing and announces
    // nothing.
    Wallet().SaveEarnMoney();
    EXPECT_TRUE(Wallet().IsEnoughMoney(42));
    EXPECT_THAT(announced, ElementsAre(30, 42));
}

} // namespace
