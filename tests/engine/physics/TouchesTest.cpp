/*
 * Checks which touch callbacks reach which object, and when. Witness components write down what
 * they hear, and reading a list empties it, so each expectation covers the time since the one
 * before. Hooks on the witnesses look into the collision itself or change the scene from within a
 * callback. The cases include bodies at rest, colliders switched off, passes shorter than a step
 * and objects that vanish halfway through.
 */
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TouchesTest = PhysicsTest;

TEST_F(TouchesTest, SinkingWaterReportsTheExitOfABodyAtRest) {
    PlaceFloor();
    Place(R"("Water": {"position": [0, 0, 1], "BoxCollider": {"size": [6, 2, 4], "isTrigger": true}, "Witness": {}},
             "Person": {"position": [0, 0, 0.5], "RigidBody": {"constraints": 84}, "Witness": {},
                        "children": {"Trunk": {"BoxCollider": {}, "Witness": {}}}})");
    RunFor(5);
    // The trigger is told of the collider, Trunk, not of the object with the body. It also
    // overlaps the floor, but neither of them has a body, so that pair is not reported.
    EXPECT_THAT(Heard("Water"), ElementsAre("enter Trunk"));
    EXPECT_THAT(Heard("Trunk"), ElementsAre("hit Floor", "enter Water"));
    // The object with the body hears the same as the child that holds the collider.
    EXPECT_THAT(Heard("Person"), ElementsAre("hit Floor", "enter Water"));

    // The water reaches 2 above its centre, so it leaves the person's feet at z = 0 when the
    // centre passes -2. The person lies still all the while, and the exit must be noticed from the
    // movement of the trigger alone.
    while (At("Water").z > -2.2f) {
        Find("Water").SetPosition(At("Water") - Axis::Z / 30.f);
        Step();
    }
    EXPECT_THAT(Heard("Water"), ElementsAre("exit Trunk"));
    EXPECT_THAT(Heard("Person"), ElementsAre("exit Water"));
}

TEST_F(TouchesTest, ATriggerGoesByShapesAndLayersAndIsSilentWhenSwitchedOff) {
    Place(R"("Hole": {"SphereCollider": {"isTrigger": true}, "Witness": {}},
             "Plug": {"position": [0.8, 0, 0.8], "RigidBody": {"isKinematic": true}, "SphereCollider": {}})");
    Step(2);
    // The centres are 1.13 apart and the radii add up to 1, although the bounding boxes overlap.
    // At 0.6 the distance is 0.85, and they touch.
    EXPECT_THAT(Heard("Hole"), IsEmpty());

    Find("Plug").SetPosition({0.6f, 0, 0.6f});
    Step();
    EXPECT_THAT(Heard("Hole"), ElementsAre("enter Plug"));

    Find<Collider>("Hole").SetEnabled(false);
    Step(2);
    Find<Collider>("Hole").SetEnabled(true);
    Step();
    // Switching off gave no exit, and switching on again counts as a new entry.
    EXPECT_THAT(Heard("Hole"), ElementsAre("enter Plug"));

    // The pair still touches on this layer, so nothing is reported. On the next one it no longer
    // does, which ends the touch without any movement.
    Find("Plug").SetLayer(Layer::Named("Gimmick"));
    Step(2);
    EXPECT_THAT(Heard("Hole"), IsEmpty());
    Find("Plug").SetLayer(Layer::Named("UI"));
    Step();
    EXPECT_THAT(Heard("Hole"), ElementsAre("exit Plug"));
}

TEST_F(TouchesTest, ABounceAndAPassShorterThanAStepAreReported) {
    PlaceFloor();
    Place(R"("Beam": {"position": [1, 0, 1.22], "BoxCollider": {"size": [1, 1, 0.02], "isTrigger": true}},
             "Ball": {"position": [1, 0, 2], "RigidBody": {"useGravity": false}, "Witness": {},
                      "SphereCollider": {"radius": 0.1, "bounce": 1}})");
    Find<Witness>("Ball").onHit = [](const Collision& collision) {
        // The normal points towards the one who listens: up for the ball and, in the floor's
        // callback, down.
        EXPECT_THAT(collision.contacts.at(0).point, IsNear({1, 0, 0}, 0.03f));
        EXPECT_THAT(collision.contacts.at(0).normal, IsNear(Axis::Z));
        EXPECT_FALSE(collision.body);
    };
    Find("Floor").AddComponent<Witness>()->onHit = [](const Collision& collision) {
        EXPECT_EQ(collision.Other().Name(), "Ball");
        EXPECT_THAT(collision.contacts.at(0).normal, IsNear(-Axis::Z));
        // This is the speed before the bounce, though the callback comes after it.
        EXPECT_THAT(collision.arrivalVelocity, IsNear({0, 0, -30}));
    };
    // That is 0.5 a step: the ball goes from 1.5 to 1.0 and skips the beam at 1.22, which it
    // overlaps at neither end.
    Body("Ball").SetVelocity({0, 0, -30});
    RunFor(0.3);
    // The order between the beam and the floor is left open, since several of these events may
    // fall into one step.
    EXPECT_THAT(Heard("Ball"), testing::UnorderedElementsAre("enter Beam", "exit Beam", "hit Floor", "leave Floor",
                                                             "enter Beam", "exit Beam"));
    EXPECT_THAT(Heard("Floor"), ElementsAre("hit Ball", "leave Ball"));
}

TEST_F(TouchesTest, ACallbackMayDoAnythingToEitherSide) {
    // Both balls start inside the cup. The cup hears of First before First hears of the cup, so
    // destroying either of them leaves First without its callback, while switching the cup off
    // does not. Destroying the cup or switching it off also cancels the entry of Second.
    const struct {
        const char* deed;
        std::function<void(Collider& ball)> action;
        std::size_t entries;
        bool firstBallHears;
    } cases[] = {
        {"destroy the other", [](Collider& ball) { Destroy(ball.Owner()); }, 2, false},
        {"destroy itself", [](Collider&) { Destroy(Find("Cup")); }, 1, false},
        {"destroy both", [](Collider&) { Destroy(Find("Stage")); }, 1, false},
        {"switch itself off", [](Collider&) { Find<Collider>("Cup").SetEnabled(false); }, 1, true},
        {"adopt the other", [](Collider& ball) { ball.Owner().SetParent(Find("Cup")); }, 2, true},
        {"join the other", [](Collider& ball) { Find("Cup").SetParent(ball.Owner()); }, 2, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.deed);
        // Kept as a Ref because one of the cases destroys the stage during the steps.
        const Ref<SceneObject> stage = Place(R"(
            "Cup": {"BoxCollider": {"size": 4, "isTrigger": true}, "Witness": {}},
            "First": {"position": [-1, 0, 0], "RigidBody": {}, "SphereCollider": {}, "Witness": {}},
            "Second": {"position": [1, 0, 0], "RigidBody": {}, "SphereCollider": {}})");
        std::size_t entries = 0;
        bool firstBallHeard = false;
        Find<Witness>("First").onEnter = [&](Collider&) { firstBallHeard = true; };
        Find<Witness>("Cup").onEnter = [&](Collider& ball) {
            ++entries;
            test.action(ball);
            // A query right after the deed must cope with objects that have just been destroyed,
            // moved or switched off.
            Physics::OverlapSphere({}, 5);
        };
        Step(5);
        EXPECT_EQ(entries, test.entries);
        EXPECT_EQ(firstBallHeard, test.firstBallHears);
        Destroy(stage);
    }
}

} // namespace
