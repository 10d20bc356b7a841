/*
 * Cycles through the listed stages hundreds of times and checks that neither the object count nor
 * the heap in use grows.
 */
#include "engine/core/scene/Scene.h"
#include "framework/Common/LevelManager.h"
#include "game/Common/ThisStageManager.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Campaign.h"

#include <malloc.h>

namespace {

using LongPlayTest = GameTest;

TEST_F(LongPlayTest, FiveHundredStageChangesLeaveObjectsAndMemoryLevel) {
    const std::vector<std::string> stages = Playtest::ListStages();
    setup.pattern = 0;
    Launch();
    RunFor(20); // Until the ads have loaded.

    const auto playAll = [&] {
        for (int level = 0; level < std::ssize(stages); ++level) {
            Velmora::LevelManager::Instance().SetCurrentLevel(level);
            ThisStageManager::GetInstance().NextStage();
            RunFor(0.05);
        }
    };
    // The first passes load the templates and fill the pools.
    playAll();
    playAll();
    const int objects = Engine::Scene::Instance().ObjectCount();
    const std::size_t bytes = mallinfo2().uordblks;
    // Whole passes are played, so the count may run past 500, but the same stage is current at
    // both measurements.
    for (std::size_t changes = 0; changes < 500; changes += stages.size()) {
        playAll();
    }
    EXPECT_EQ(Engine::Scene::Instance().ObjectCount(), objects);
    // The allowance comes to at most 1,000 bytes for a stage change, since at least 500 of them
    // lie between the two readings.
    EXPECT_LT(mallinfo2().uordblks, bytes + 500'000);
}

} // namespace
