/*
 * Checks motors, a rack and a bump wheel while a finger presses, drags and lets go. Hold and LetGo
 * work the shared Input directly for tests that must look at the machine during a touch, while
 * Play runs whole drags from JSON. The results are read from the spin, the position and the
 * distances of the named parts. A Hold must be followed by LetGo before a test relies on machines
 * running freely again.
 */
#include "engine/core/Input.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/World.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Finger.h"

using Engine::Input;
using Engine::RigidBody;

namespace {

class GearsTest : public GameTest {
protected:
    /// Radians a second, clockwise.
    static float Spin(std::string_view name) { return Find<RigidBody>(name).AngularVelocity().y; }
    // Measured through World::Flat, so that an offset in depth between two parts does not count.
    static float Apart(std::string_view one, std::string_view other) {
        return glm::length(World::Flat(Find(one).Position() - Find(other).Position()));
    }

    void Hold(Engine::Vec2 point) {
        // The point is in stage coordinates, but Input takes pixels, so it is converted first. The
        // half second afterwards lets motors settle at their new speed.
        Input::Instance().Press(Playtest::Finger::PixelOf(point));
        RunFor(0.5);
    }
    void LetGo() {
        Input::Instance().Release();
        RunFor(0.5);
    }
};

TEST_F(GearsTest, AMotorSlowsWhileThePlayerHoldsSomethingAndStopsAfterTheClear) {
    PlayStage(R"({ "BaseStage": { "humanCount": 1 }, "children": {
        "Slowing": { "template": "templates/gears/base/Wheel", "Rotator": { "maxAngularVelocity": 2, "torque": [0, 5, 0] } },
        "Steady": { "template": "templates/gears/base/Wheel",
                    "Rotator": { "maxAngularVelocity": 2, "torque": [0, -5, 0], "slowingOnHang": false } },
        "Spare": { "template": "templates/gears/SmallMovableGear", "position": [1, 0, 2] } } })");
    Hold({1, 2});
    // A held gear slows the motor to 40 percent of its maximum, 0.4 * 2 = 0.8. The steady one
    // turns the other way, hence its negative speed, and ignores the hold.
    EXPECT_NEAR(Spin("Slowing"), 0.8f, 0.01f);
    EXPECT_NEAR(Spin("Steady"), -2, 0.01f);
    LetGo();
    EXPECT_NEAR(Spin("Slowing"), 2, 0.01f);

    CurrentStage()->Rescued();
    // Full speed at 1.9 seconds and none at 2.1 put the stop about two seconds after the clear. It
    // also applies to the motor that does not slow for a hold.
    RunFor(1.9);
    EXPECT_NEAR(Spin("Slowing"), 2, 0.01f);
    RunFor(0.2);
    EXPECT_EQ(Spin("Slowing"), 0);
    EXPECT_EQ(Spin("Steady"), 0);
}

TEST_F(GearsTest, ARackStandsStillDuringADragAndThenRunsOnToItsStop) {
    // Axle and motor are 0.5 apart across and 0.866 in height, which makes a distance of 1. A
    // pinion put on the axle thereby links the motor to the rack.
    PlayStage(R"({ "BaseStage": {}, "children": {
        "Rack": { "template": "templates/gears/Rack", "position": [-1, 0, -2] },
        "Axle": { "template": "templates/gears/Axle", "position": [-0.25, 0, 1] },
        "Motor": { "template": "templates/gears/SmallMotor", "position": [0.25, 0, 1.866],
                   "overrides": { "Gear": { "Rotator": { "torque": [0, -12, 0] } } } },
        "Pinion": { "template": "templates/gears/SmallMovableGear", "position": [1, 0, 0] },
        "Spare": { "template": "templates/gears/SmallMovableGear", "position": [1.5, 0, -2] } } })");
    Play(R"([{ "drag": "Pinion", "to": "Axle" }])");
    const float height = Find("Rod").Position().z;
    // The rod must still be short of its stop at -0.7, or its standing still during the hold would
    // prove nothing.
    ASSERT_LT(height, -1);
    Hold({1.5f, -2});
    EXPECT_NEAR(Find("Rod").Position().z, height, 0.02f);
    LetGo();
    RunFor(5);
    EXPECT_THAT(Find("Rod").Position(), IsNear({-1, 0, -0.7f}, 0.02f));
}

TEST_F(GearsTest, TheBumpsOfAnOldWheelGoRoundWithItAndEachCanDriveALinkInTurn) {
    PlayStage(R"({ "BaseStage": {}, "children": {
        "Wheel": { "template": "templates/gears/BumpWheel", "position": [-1, 0, 0] },
        "Link": { "template": "templates/gears/Link", "position": [1.1, 0, -1.5], "rotation": [0, -20, 0] } } })");
    const auto turnsWithTheLink = [this](std::string_view bump, float radius) {
        const Engine::Vec3 before = Find(bump).Position();
        for (int frame = 0; frame < 60; ++frame) {
            // Set again in each frame, so that the load of the link cannot slow the wheel.
            Find<RigidBody>("Wheel").SetAngularVelocity({0, -1.5f, 0});
            Step();
        }
        // Moving further than the radius means a turn of more than 60 degrees, where the chord
        // equals the radius.
        EXPECT_GT(glm::distance(Find(bump).Position(), before), radius);
        EXPECT_LT(Apart("Left", bump), 0.02f);
        // The bumps sit at 0.75 and 0.27 from the centre, a quarter turn apart, since 0.75² +
        // 0.27² is about 0.8². These distances hold only while both bumps turn rigidly with the
        // wheel.
        EXPECT_NEAR(Apart("Wheel", "Outer"), 0.75f, 0.02f);
        EXPECT_NEAR(Apart("Wheel", "Inner"), 0.27f, 0.02f);
        EXPECT_NEAR(Apart("Outer", "Inner"), 0.8f, 0.02f);
    };

    Play(R"([{ "drag": "Link/Left", "to": "Outer" }])");
    turnsWithTheLink("Outer", 0.75f);
    Play(R"([{ "drag": "Link/Left", "via": [[0.5, -0.3], [0, 1.5]], "to": "Inner" }])");
    turnsWithTheLink("Inner", 0.27f);
}

} // namespace
