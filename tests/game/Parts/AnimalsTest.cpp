/*
 * Puts a person within reach of a bear or a shark and checks when the stage fails and whether that
 * failure can be undone. A person waits on a perch until PutPerson moves them, and that sets the
 * animal off. For the bear the moment matters: killed during its charge it costs nothing, but
 * after its blow the failure stands. The shark tests follow the animal across a retry and a slide
 * to the next stage, where it must deal with its own pool and no other.
 */
#include "engine/physics/RigidBody.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Animals/Bear.h"
#include "game/Parts/Animals/Shark.h"
#include "game/Parts/Water/Cork.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

class AnimalsTest : public GameTest {
protected:
    /// A bear on the floor at x = 0, somebody on a perch high above, and a rock that waits.
    void PlayBear(std::string_view point) {
        // The text passes through fmt, so literal braces are doubled and the single pair takes the
        // bear's own settings.
        PlayStage(fmt::format(R"({{"BaseStage": {{}}, "children": {{
            "Bear": {{"template": "templates/animals/Bear", "position": [0, 0, -3], "BearPoint": {}}},
            "Person": {{"template": "templates/people/Person", "position": [2, 0, 2], "HumanPoint": {{"rescueSituation": "Air"}}}},
            "Perch": {{"template": "templates/scenery/Ledge", "position": [2, 0, 1.8]}},
            "Stone": {{"position": [-2, 0, 3], "SphereCollider": {{}}, "RigidBody": {{"useGravity": false}}}}}}}})",
                              point));
    }

    static void PutPerson(float x, float z) { Find("HumanModel").SetPosition({x, 0, z}); }
    static Bear& TheBear() { return Find<Bear>("BearModel"); }

    void StoneTheBear() {
        // The stone is moved to just above the bear, close enough to kill it within the 0.05
        // seconds. The death is asserted because what the tests check next depends on it.
        Find("Stone").SetPosition(TheBear().Owner().Position() + Vec3{-0.3f, 0, 1.4f});
        RunFor(0.05);
        ASSERT_EQ(TheBear().MyState(), Bear::State::Death);
    }
};

TEST_F(AnimalsTest, ABearKilledInMidChargeUndoesTheFailureEvenIfThePersonHasLandedMeanwhile) {
    PlayBear(R"({"type": "Ray"})");
    PutPerson(2.4f, -2.9f);
    RunFor(0.25);
    ASSERT_EQ(TheBear().MyState(), Bear::State::Run);
    // The stage counts as failed from the charge on, before a blow has fallen.
    EXPECT_TRUE(CurrentStage()->IsFailed());

    StoneTheBear();
    EXPECT_TRUE(RunUntil([] { return IsShown(PanelType::LevelClear); }));
}

TEST_F(AnimalsTest, ARescueReportedDuringTheChargeCountsOnceTheBearIsDead) {
    PlayBear(R"({"type": "Sensor"})");
    PutPerson(2.2f, -2.2f);
    ASSERT_TRUE(RunUntil([] { return CurrentStage()->IsFailed(); }));
    // The rescue comes while the stage is failed. It must be remembered without lifting the
    // failure, and take effect when the bear dies.
    CurrentStage()->Rescued();
    EXPECT_TRUE(CurrentStage()->IsFailed());

    TheBear().Death();
    EXPECT_TRUE(CurrentStage()->IsLevelClear());
}

TEST_F(AnimalsTest, KillingABearAfterItsBlowSavesNobody) {
    PlayBear(R"({"type": "Ray"})");
    PutPerson(2, -2.9f);
    ASSERT_TRUE(RunUntil([] { return TheBear().MyState() == Bear::State::Attack; }));
    // The same stone as in mid-charge, but now the bear is already attacking, so the continue
    // panel comes up instead of the level clear one.
    StoneTheBear();
    EXPECT_TRUE(CurrentStage()->IsFailed());
    EXPECT_TRUE(RunUntil([] { return IsShown(PanelType::Continue); }));
}

TEST_F(AnimalsTest, ABearThatSmellsSomebodyRunsTowardThemWhicheverWayItFaced) {
    // Four cases: the bear facing either way, with the person on either side.
    for (const bool isLeft : {false, true}) {
        for (const float x : {-2.2f, 2.2f}) {
            SCOPED_TRACE(fmt::format("isLeft {}, person at {}", isLeft, x));
            PlayBear(fmt::format(R"({{"type": "Sensor", "isLeft": {}}})", isLeft));
            PutPerson(x, -2.7f);
            ASSERT_TRUE(RunUntil([] { return TheBear().MyState() == Bear::State::Attack; }));
            EXPECT_NEAR(TheBear().Owner().Position().x, x, 0.6f);
            // The running game is ended here, before the next pass plays its own stage.
            session.reset();
        }
    }
}

// This text is used as it stands, without fmt, hence the single braces. The perch keeps the person
// out of the pool until a test moves them.
constexpr std::string_view SharkTank = R"({"BaseStage": {}, "children": {
    "Shark": {"template": "templates/animals/Shark", "position": [-1, 0, -2.5]},
    "Pool": {"template": "templates/water/Pool", "position": [0, 0, -3], "scale": [5.5, 1, 1],
             "overrides": {"Water": {"WaterPool": {"suckerList": ["Cork"]}}}},
    "Drain": {"template": "templates/water/Drain", "position": [0.5, 0, -3]},
    "Person": {"template": "templates/people/Person", "position": [2, 0, 2], "HumanPoint": {"rescueSituation": "Air"}},
    "Perch": {"template": "templates/scenery/Ledge", "position": [2, 0, 1.8]}}})";

TEST_F(AnimalsTest, AfterARetryTheNewSharkHuntsInTheNewPoolAndNothingIsLeftOfTheOld) {
    PlayStage(SharkTank);
    std::vector<int> objectCounts;
    // Each count is taken after a retry, so two more retries lie between the first and the last,
    // and anything that one leaves behind shows as a difference.
    for (int round = 0; round < 3; ++round) {
        PutPerson(2, -0.8f);
        ASSERT_TRUE(RunUntil([] { return Find<Shark>("SharkModel").MyState() == Shark::State::Run; }, 1));
        // The cork is shifted during the hunt, so the retry has to replace a changed pool as well
        // as the shark.
        Find<Cork>("Cork").Owner().SetLocalPosition({0, 0, 0.3f});
        ASSERT_TRUE(RunUntil([] { return IsShown(PanelType::Continue); }));
        const auto old = CurrentStage();
        TapOn("FailedRetryButton");
        // Waiting until the old stage is gone keeps the next round from finding its shark or its
        // cork.
        ASSERT_TRUE(RunUntil([old] { return !old; }));
        RunFor(1);
        objectCounts.push_back(static_cast<int>(Scene::Instance().FindComponents<Component>().size()));
    }
    EXPECT_EQ(objectCounts.front(), objectCounts.back());
}

TEST_F(AnimalsTest, ASharkWhoseStageSlidesInIgnoresThePoolOfTheStageBefore) {
    WriteAsset("stages/tank", SharkTank);
    setup.stages = {"tank", "tank"};
    Launch();
    ASSERT_TRUE(session->TapToStart());
    const auto first = CurrentStage();
    first->Rescued();
    ASSERT_TRUE(RunUntil([first] { return !first; }));
    RunFor(1);

    // The second stage has its own place in the world, so the person is placed relative to it, 2
    // to the right of its middle. A failure within 1 second shows that the shark hunts there.
    PutPerson(CurrentStage()->Owner().Position().x + 2, -0.8f);
    EXPECT_TRUE(RunUntil([] { return CurrentStage()->IsFailed(); }, 1));
}

} // namespace
