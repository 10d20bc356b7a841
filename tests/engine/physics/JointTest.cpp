/*
 * Checks each kind of joint against results that can be worked out by hand. Place builds a stage
 * of named objects from JSON, the test runs it for a set time, and At, Body and Find read off
 * where things ended up. Most expectations are a resting pose or a distance that follows from
 * gravity and the joint's settings.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include <numbers>

using namespace Engine;

namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, AHugeSpringIsAPinAndASoftOneSwings) {
    Place(R"("Hook": {"RigidBody": {"isKinematic": true},
                      "SpringJoint": {"connectedBody": "Rock", "spring": 1e10, "damper": 1e8, "tolerance": 1e-20}},
             "Rock": {"position": [1, 0, 0], "RigidBody": {"mass": 40, "constraints": 84}},
             "Bob": {"position": [5, 0, 0], "RigidBody": {},
                     "SpringJoint": {"connectedBody": "Hook", "spring": 30, "damper": 0}})");
    // A unit mass on a spring of 30 takes pi / sqrt(30) = 0.574 s for half a swing, which is 34
    // frames.
    const int halfSwing = static_cast<int>(std::round(60 * std::numbers::pi / std::sqrt(30)));
    float rockLowest = 0;
    // The bob starts at rest with the spring unstretched, so it swings between there and twice the
    // stretch at which the spring carries its weight, and is back at 0 after the second half.
    for (const float bobHeight : {-2 * Gravity / 30, 0.f}) {
        for (int frame = 0; frame < halfSwing; ++frame) {
            Step();
            ASSERT_NEAR(glm::length(At("Rock")), 1, 0.002f);
            rockLowest = std::min(rockLowest, At("Rock").z);
        }
        EXPECT_NEAR(At("Bob").z, bobHeight, 0.02f);
    }
    // The rock has to have swung down to the bottom of its circle; one that never moved would pass
    // the distance check as well.
    EXPECT_LT(rockLowest, -0.99f);
}

TEST_F(JointTest, ASpringWithAGreatestDistanceIsARope) {
    Place(R"("Hook": {"RigidBody": {"isKinematic": true}},
             "Bob": {"position": [0, 0, -0.5], "RigidBody": {}, "SpringJoint": {"connectedBody": "Hook",
                     "autoConfigureConnectedAnchor": false, "spring": 100, "damper": 20, "maxDistance": 2}})");
    RunFor(0.3);
    // The rope is still slack, so the bob has the speed of free fall.
    EXPECT_NEAR(Body("Bob").Velocity().z, -0.3f * Gravity, 0.01f);
    RunFor(3);
    // The spring acts only beyond 2, and there stretches by weight / spring = Gravity / 100.
    EXPECT_NEAR(At("Bob").z, -2 - Gravity / 100, 0.005f);
}

TEST_F(JointTest, AJointLetsGoWhenClearedAndIsSeatedAnewWhenSet) {
    Place(R"("Hole": {"FixedJoint": {"connectedBody": "Bar"}},
             "Bar": {"position": [1, 0, 0], "RigidBody": {"constraints": 84}, "BoxCollider": {"size": [2, 1, 0.2]}})");
    auto& joint = Find<FixedJoint>("Hole");
    RunFor(1);
    EXPECT_THAT(At("Bar"), IsNear({1, 0, 0}, 0.005f));

    joint.SetConnectedBody({});
    RunFor(0.5);
    EXPECT_LT(At("Bar").z, -1);

    // The bar is moved while it is free. The joint then has to hold it in this new pose, not in
    // the one it was first built with.
    Find("Bar").SetPose({-2, 0, 1}, FromEuler({0, 70, 0}));
    joint.SetConnectedBody(Body("Bar"));
    RunFor(1);
    EXPECT_THAT(At("Bar"), IsNear({-2, 0, 1}, 0.005f));
    EXPECT_NEAR(Find("Bar").EulerAngles().y, 70, 0.3f);
}

TEST_F(JointTest, AStageMayBeMovedAsAWholeAndEitherSideMayGo) {
    SceneObject& stage = Place(R"(
        "Wheel": {"RigidBody": {"isKinematic": true}, "children": {
            "Hole": {"position": [1, 0, 0], "HingeJoint": {"connectedBody": "Plug"}}}},
        "Plug": {"position": [1, 0, 0], "RigidBody": {"constraints": 84}},
        "Nail": {"position": [3, 0, 0], "FixedJoint": {"connectedBody": "Sign"}},
        "Sign": {"position": [4, 0, 0], "RigidBody": {}})");
    // Moved before the first step. Half a turn about Z takes x to 6 - x, so the plug goes from 1
    // to 5 and the sign from 4 to 2.
    stage.SetPose({6, 0, 0}, FromEuler({0, 0, 180}));
    RunFor(1);
    EXPECT_THAT(At("Plug"), IsNear({5, 0, 0}, 0.002f));
    EXPECT_THAT(At("Sign"), IsNear({2, 0, 0}, 0.005f));

    // One joint loses the body it is connected to, the other its own side, by deactivation of the
    // parent. The plug must then fall.
    Destroy(Find("Sign"));
    Find("Wheel").SetActive(false);
    RunFor(0.5);
    EXPECT_LT(At("Plug").z, -1);
}

TEST_F(JointTest, AHingeTurnsAboutTheCameraAxisHoweverItsObjectIsTurnedAndStopsAtItsLimit) {
    Place(R"("Post": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}},
             "Gate": {"rotation": [0, 90, 90], "RigidBody": {"constraints": 84},
                      "BoxCollider": {"size": [0.2, 0.2, 2], "center": [0, 0, 1]},
                      "HingeJoint": {"connectedBody": "Post", "limits": [-10, 60]}})");
    RunFor(3);
    EXPECT_THAT(At("Gate"), IsNear({0, 0, 0}, 0.002f));
    // The gate starts out along X and gravity turns it down to the limit of 60 degrees. Its own Y
    // axis points along the world's Z, so a hinge about that would not let it drop like this.
    EXPECT_THAT(Find("Gate").Forward(), IsNear(AngleAxis(60, Axis::Y) * Axis::X, 0.01f));
}

TEST_F(JointTest, EachMotionOfAConfigurableJointIsFreeLimitedOrLocked) {
    Place(R"("Rail": {"RigidBody": {"isKinematic": true}},
             "Slider": {"rotation": [0, 30, 0], "RigidBody": {}, "ConfigurableJoint": {"connectedBody": "Rail",
                        "xMotion": "Limited", "yMotion": "Locked", "zMotion": "Locked", "linearLimit": 1,
                        "angularXMotion": "Locked", "angularYMotion": "Locked", "angularZMotion": "Locked"}})");
    // The slider is turned by 30 degrees, so its own X axis slopes downwards and gravity pulls it
    // along the one motion that is not locked.
    const Vec3 downhill = Find("Slider").Right();
    Body("Slider").AddTorque({3, 3, 3}, ForceMode::VelocityChange);
    RunFor(2);
    // The linear limit is 1, so it rests one unit down the slope, and the torque has not turned
    // it.
    EXPECT_THAT(At("Slider"), IsNear(downhill, 0.005f));
    EXPECT_THAT(Find("Slider").Right(), IsNear(downhill, 0.005f));

    Find<ConfigurableJoint>("Slider").SetMotion(Direction::X, JointMotion::Free);
    RunFor(1);
    // On a slope of 30 degrees the acceleration is Gravity / 2, which from rest covers Gravity / 4
    // in one second.
    EXPECT_THAT(At("Slider"), IsNear(downhill * (1 + Gravity / 4), 0.03f));
}

TEST_F(JointTest, ABarOfJoinedBodiesCouplesTwoWheels) {
    Place(R"("Motor": {"RigidBody": {"constraints": 94, "maxAngularVelocity": 2, "mass": 5}, "CylinderCollider": {},
                       "children": {"Crank": {"position": [0, 0, 0.4], "HingeJoint": {"connectedBody": "Left"}}}},
             "Rocker": {"position": [3, 0, -0.6], "RigidBody": {"constraints": 94, "mass": 20, "angularDrag": 5},
                        "CylinderCollider": {},
                        "children": {"Pin": {"position": [0, 0, 1], "HingeJoint": {"connectedBody": "Right"}}}},
             "Left": {"position": [0, 0, 0.4], "RigidBody": {"constraints": 84},
                      "FixedJoint": {"connectedBody": "Right"}},
             "Right": {"position": [3, 0, 0.4], "RigidBody": {"constraints": 84},
                       "FixedJoint": {"connectedBody": "Left"}},
             "Middle": {"position": [1.5, 0, 0.4], "RigidBody": {"constraints": 84},
                        "FixedJoint": {"connectedBody": "Left"}, "FixedJoint#2": {"connectedBody": "Right"}})");
    // At 2 radians per second, 400 frames are a little over two turns of the motor. The crank's
    // arm of 0.4 is shorter than the rocker's of 1, so the motor can go round while the rocker
    // only swings.
    for (int frame = 0; frame < 400; ++frame) {
        // Far more than the cap allows, so the motor should run at exactly its greatest speed of 2
        // whatever the bar does.
        Body("Motor").AddTorque({0, 50, 0}, ForceMode::VelocityChange);
        Step();
        ASSERT_NEAR(glm::distance(At("Crank"), At("Pin")), 3, 0.01f);
        ASSERT_THAT(At("Middle"), IsNear((At("Left") + At("Right")) / 2.f, 0.01f));
        ASSERT_NEAR(Body("Motor").AngularVelocity().y, 2, 0.01f);
    }
}

} // namespace
