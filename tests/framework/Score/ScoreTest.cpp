/*
 * Follows points from the managers to the texts on screen. The scene is built from small parts: a
 * camera and a player to place floating texts, two panels to switch between, and objects for
 * score, combo and result. Prepare brings up the game panel before it initialises the scores, and
 * the tests then read what the player would see through TextOf.
 */
#include "framework/Score/ComboManager.h"
#include "framework/Score/PlayingResultText.h"
#include "framework/Score/ScoreManager.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;

class ScoreTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        LoadScene(R"({
            "Camera": { "tag": "MainCamera", "position": [0, 0, -10], "Camera": {} },
            "Hero": { "tag": "Player", "position": [0, -0.7, 0] },
            "Canvas": { "Canvas": {}, "PanelSwitcher": {}, "children": {
                "Title": { "template": "templates/ui/Stretch", "UIPanel": { "panelType": "Title" } },
                "Game": { "template": "templates/ui/Stretch", "UIPanel": { "panelType": "Game" } },
                "Combo": { "Text": {}, "Message": {} },
                "Result": { "Text": {}, "PlayingResultText": {} }
            } },
            "Scores": { "ScoreManager": { "bestScoreObserver": "." }, "BestScoreObserver": {} },
            "Combos": { "ComboManager": { "message": "Combo" } }
        })");
        Step();
        PanelSwitcher::Instance().ShowEvent(PanelType::Title);
        PanelSwitcher::Instance().ShowEvent(PanelType::Game);
        Scores().Init();
    }

    static ScoreManager& Scores() { return ScoreManager::Instance(); }
    static std::string TextOf(std::string_view name) { return Find<Engine::Text>(name).MyText(); }
};

TEST_F(ScoreTest, TheScoreStaysInItsRangeAndTheBestIsKept) {
    Scores().Increase(999'999'990);
    // The plain sum, 2,999,999,990, would not fit into 32 bits, so the limit has to be applied
    // without overflowing on the way.
    Scores().Increase(2'000'000'000);
    EXPECT_EQ(TextOf("CurrentScoreText"), "999999999");
    Scores().Decrease(2'000'000'000);
    EXPECT_EQ(TextOf("CurrentScoreText"), "0");
    for (const int score : {70, 40}) {
        Scores().Increase(score);
        // Resetting is what hands the score to the best one. The peak of 999,999,999 above was
        // taken away again before any reset and therefore does not count.
        Scores().ResetCurrentScore();
    }
    Restart();
    EXPECT_EQ(Scores().CurrentScore(), 0);
    EXPECT_EQ(TextOf("BestScoreText"), "BEST 70");
}

TEST_F(ScoreTest, AGainRisesFromItsPlaceAndGoesBackToItsPool) {
    Scores().Increase(5, Engine::Vec3(0), "NICE");
    const Engine::SceneObject& gain = Find("AddScoreText");
    EXPECT_EQ(TextOf("AddScoreText"), "NICE\n+5");
    RunFor(0.9);
    // The world's origin appears at (270, 480), and the text has covered half of its rise of 60 by
    // now.
    EXPECT_THAT(gain.Position(), IsNear({270, 480 + 60 / 2, 0}, 0.1f));
    RunFor(0.3);
    EXPECT_FALSE(gain.IsActive());
    Scores().Increase(2, Engine::Vec3(0), "");
    // The same object is used again, so nothing of the earlier message may remain; an empty
    // message adds no line of its own.
    EXPECT_EQ(&Find("AddScoreText"), &gain);
    EXPECT_EQ(TextOf("AddScoreText"), "+2");
}

TEST_F(ScoreTest, AResultFloatsUpFromThePlayer) {
    auto& result = Find<PlayingResultText>("Result");
    result.Display(3);
    RunFor(0.6);
    EXPECT_EQ(TextOf("Result"), "+3");
    EXPECT_NEAR(result.MyAnchoredPos().y, 70, 0.1);
    // Only the drawing is switched off at the end; the words and the place can still be read.
    EXPECT_FALSE(result.MyText().IsEnabled());
}

TEST_F(ScoreTest, OnlyABrokenComboIsAMiss) {
    ComboManager& combos = ComboManager::Instance();
    combos.Init();
    // No combo has begun, so there is nothing to miss and the message stays empty.
    combos.ResetCombo();
    EXPECT_EQ(TextOf("Combo"), "");
    combos.Increase();
    EXPECT_EQ(TextOf("Combo"), "GOOD!");
    combos.ResetCombo();
    EXPECT_EQ(TextOf("Combo"), "MISS");
    // A broken combo goes back to 1 and not to 0.
    EXPECT_EQ(combos.CurrentCombo(), 1);
}

} // namespace
