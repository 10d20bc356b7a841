/*
 * Writes small stages and tables and gives the level tests their steps for launching, starting,
 * winning, losing and reading the screen. The constructor puts the assets in place without
 * launching, so a test can still replace a table before it does. Actions go through the session
 * and the current stage, so they need a launched game. Level and coins are read from the managers,
 * labels and icons from the scene.
 */
#include "tests/game/GameFlowTest.h"

#include "engine/ui/graphics/Text.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/UI/Play/StageIcon.h"
#include "sdk/Ads/AdManager.h"

using namespace Engine;

GameFlowTest::GameFlowTest() {
    WriteAsset("stages/one", R"({"BaseStage": {"humanCount": 1}})");
    WriteAsset("stages/two", R"({"BaseStage": {"humanCount": 1, "isEraseGround": true}})");
    WriteAsset("stages/large", R"({"BaseStage": {"humanCount": 1, "scale": "Large"}})");
    WriteAsset("stages/bonus", R"({"BonusStage": {}})");
    WriteAsset("tables/Levels", R"({"levelInfoList": [
        {"stageTemplate": "stages/one"}, {"stageTemplate": "stages/two"},
        {"stageTemplate": "stages/bonus"}, {"stageTemplate": "stages/large"}]})");
    WriteAsset("tables/Groups1", R"({"levelInfoList": [
        {"stageList": ["stages/one", "stages/two", "stages/large"]}, {"stageList": ["stages/two", "stages/one"]}]})");
    WriteAsset("tables/Groups2", R"({"levelInfoList": [{"stageList": ["stages/large", "stages/one"]}]})");
}

void GameFlowTest::LaunchPattern(int pattern) {
    // The setup is what the launch works from, so the pattern has to be set first.
    setup.pattern = pattern;
    Launch();
}

void GameFlowTest::JumpTo(int level) {
    Velmora::LevelManager::Instance().SetCurrentLevel(level);
    // Both calls come before the restart, because the new session has to begin from this counter.
    Velmora::LevelManager::Instance().ResistLevel();
    Restart();
}

void GameFlowTest::Start() {
    // The title of a new group shows while the camera is still on its way, and then asks for its tap again.
    constexpr double SlideSeconds = 1.1;
    // The title reached here may be that of a group still sliding in, so the result is not used;
    // the check after 1.1 seconds decides.
    session->ReachTitle();
    RunFor(SlideSeconds);
    if (!session->ReachTitle() || !session->TapToStart()) {
        throw std::runtime_error("no stage waits for its first tap");
    }
}

void GameFlowTest::Win() {
    Start();
    CurrentStage()->Rescued();
}

void GameFlowTest::Lose() {
    CurrentStage()->Failed();
    ThisGameManager::GetInstance().GameOver();
}

void GameFlowTest::WatchVideoOf(std::string_view button) {
    // Up to 30 seconds are allowed for the video to load. A failed ASSERT leaves just this helper,
    // and the test that called it runs on.
    ASSERT_TRUE(RunUntil([] { return Zandrix::Ads::AdManager::Instance().IsRewardBasedVideoLoaded(); }, 30));
    TapOn(button);
    ASSERT_TRUE(RunUntil([this] { return session->Dismiss(); }));
    RunFor(0.1);
}

std::string GameFlowTest::StageName() {
    return CurrentStage()->Name();
}

int GameFlowTest::Level() {
    return Velmora::LevelManager::Instance().CurrentLevel();
}

std::int64_t GameFlowTest::Coins() {
    return Velmora::MoneyManager::Instance().CurrentAmount();
}

std::string GameFlowTest::TextOf(std::string_view name) {
    return Find(name).GetComponentBelow<Text>()->MyText();
}

std::string GameFlowTest::Icons() {
    std::string icons;
    for (const Ref<StageIcon>& icon : Find("StageIcons").GetComponentsBelow<StageIcon>()) {
        // A tick that is switched off still exists as a child, so its active flag is what tells
        // the two icons apart.
        icons += icon->Owner().FindChild("Tick")->IsActive() ? 'x' : 'o';
    }
    return icons;
}
