/*
 * Moves a finger over a small stage and checks which part follows it. The stage holds two free
 * round parts and a goal with a tutorial; the pairs in the scripts are x and z. Scripts cover
 * whole drags, while raw input calls are used where a touch has to be cancelled. The stage's hang
 * and release events are recorded in one string, so their order is checked as well as their
 * number.
 */
#include "game/Common/Player.h"

#include "engine/core/Input.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Finger.h"

using namespace Engine;

namespace {

class PlayerTest : public GameTest {
protected:
    void SetUp() override {
        PlayStage(R"({"BaseStage": {}, "children": {
            "Knob": {"tag": "PlayableObj", "SphereCollider": {"radius": 0.25},
                     "RigidBody": {"useGravity": false, "constraints": "Planar"}},
            "Other": {"tag": "PlayableObj", "position": [1, 0, -1], "SphereCollider": {"radius": 0.25},
                      "RigidBody": {"useGravity": false, "constraints": "Planar"}},
            "Goal": {"position": [2, 0, 2], "SphereCollider": {"isTrigger": true}, "TutorialFinisher": {},
                     "Tutorial": {"fromPoint": "Knob", "toPoint": "."}}}})");
    }
};

TEST_F(PlayerTest, OnlyADragThatBeginsOnAPartMovesItAndTellsTheStage) {
    std::string heard;
    CurrentStage()->onHangAction.Subscribe([&heard] { heard += "hang "; });
    CurrentStage()->onReleaseAction.Subscribe([&heard] { heard += "release"; });
    // The finger comes down 1 unit left of the knob and passes right over it; crossing a part must
    // not pick it up.
    Play(R"([{"drag": [-1, 0], "to": [1, 0]}])");
    EXPECT_THAT(Find("Knob").Position(), IsNear({0, 0, 0}));
    EXPECT_EQ(heard, "");

    Play(R"([{"drag": "Knob", "to": [-1, 2], "hold": 1}, {"wait": 1}])");
    EXPECT_THAT(Find("Knob").Position(), IsNear({-1, 0, 2}, 0.15f));
    EXPECT_EQ(heard, "hang release");
    EXPECT_FALSE(ThisGameManager::GetInstance().MyPlayer().HangingObj());
}

TEST_F(PlayerTest, ANewTouchLetsGoOfAPartThatACancelledTouchStillHolds) {
    std::string heard;
    CurrentStage()->onHangAction.Subscribe([&heard] { heard += "hang "; });
    CurrentStage()->onReleaseAction.Subscribe([&heard] { heard += "release "; });
    Input& input = Input::Instance();
    input.Press(Playtest::Finger::PixelOf({0, 0}));
    input.Move(Playtest::Finger::PixelOf({-1, 1}));
    RunFor(0.2);
    input.Cancel();
    RunFor(0.2);
    // Still held, it coasts on as it was going.
    ASSERT_GT(glm::length(Find<RigidBody>("Knob").Velocity()), 1);
    EXPECT_EQ(heard, "hang ");

    // The new touch lands on the other part. The knob must be released before the new part is
    // hung, and it has to stay where it was let go, although it was coasting until then.
    input.Press(Playtest::Finger::PixelOf({1, -1}));
    Step();
    const Vec3 letGo = Find("Knob").Position();
    input.Move(Playtest::Finger::PixelOf({1, 1}));
    RunFor(1);
    input.Release();
    RunFor(1);
    EXPECT_THAT(Find("Knob").Position(), IsNear(letGo, 0.01f));
    EXPECT_THAT(Find("Other").Position(), IsNear({1, 0, 1}, 0.15f));
    EXPECT_EQ(heard, "hang release hang release ");
    EXPECT_FALSE(ThisGameManager::GetInstance().MyPlayer().HangingObj());
}

TEST_F(PlayerTest, TheBoxKeepsAPartOnTheStage) {
    // The target lies outside the box on both axes, and the part stops at the limits. The two
    // drags together show them: x from -2.5 to 2.5, and z from -2.75 to 4.35.
    Play(R"([{"drag": "Knob", "to": [-4, 5.2], "hold": 1}])");
    EXPECT_THAT(Find("Knob").Position(), IsNear({-2.5f, 0, 4.35f}, 0.05f));
    Play(R"([{"drag": "Knob", "to": [4, -5], "hold": 1}])");
    EXPECT_THAT(Find("Knob").Position(), IsNear({2.5f, 0, -2.75f}, 0.05f));
}

TEST_F(PlayerTest, TheTutorialHandShowsUntilThePartIsWhereItPoints) {
    RunFor(3);
    EXPECT_TRUE(Scene::Instance().Find("TutorialHand"));
    // The goal carries both the point that the hand leads to and the trigger that finishes the
    // tutorial.
    Play(R"([{"drag": "Knob", "to": "Goal"}, {"wait": 3}])");
    EXPECT_FALSE(Scene::Instance().Find("TutorialHand"));
}

} // namespace
