/*
 * Checks how rigid bodies move: forces, drag, walls, frozen axes, resting, friction, carrying and
 * changes made while the simulation runs. Each test places its bodies from scene text, advances by
 * steps or seconds, and compares the outcome with a value from simple mechanics. One step lasts
 * 1/60 of a second, which several of the expected numbers rest on. Gravity pulls along negative z,
 * and the last two tests cover values and settings that must be refused.
 */
#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsTest.h"

#include <limits>

using namespace Engine;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, ForcesOfEveryModeGatherAndActForOneStep) {
    Place(R"("Ball": {"RigidBody": {"mass": 2, "useGravity": false, "angularDrag": 0, "maxAngularVelocity": 100},
                      "SphereCollider": {"radius": 1}})");
    // A solid ball has the inertia 2/5 * mass * radius squared, here 0.4 * 2 * 1 = 0.8.
    constexpr float Inertia = 0.4f * 2;
    // The two pushes add up to 6. Force and Impulse are divided by the mass of 2, or by the
    // inertia for spin, while Force and Acceleration are also scaled by the length of a step. An
    // impulse thus gives a speed of 6 / 2 = 3 and a spin of 6 / 0.8 = 7.5.
    const struct {
        ForceMode mode;
        float speed;
        float spin;
    } cases[] = {{ForceMode::Force, 6 * Time::FixedDelta / 2, 6 * Time::FixedDelta / Inertia},
                 {ForceMode::Acceleration, 6 * Time::FixedDelta, 6 * Time::FixedDelta},
                 {ForceMode::Impulse, 3, 6 / Inertia},
                 {ForceMode::VelocityChange, 6, 6}};
    RigidBody& ball = Body("Ball");
    for (const auto& [mode, speed, spin] : cases) {
        SCOPED_TRACE(EnumName(mode));
        ball.SetVelocity({});
        ball.SetAngularVelocity({});
        ball.AddForce({2, 0, 0}, mode);
        ball.AddForce({4, 0, 0}, mode);
        ball.AddTorque({0, 6, 0}, mode);
        // Three steps, so that a force which was not cleared after the first would show up as
        // triple the speed.
        Step(3);
        EXPECT_THAT(ball.Velocity(), IsNear({speed, 0, 0}));
        EXPECT_THAT(ball.AngularVelocity(), IsNear({0, spin, 0}));
    }
}

TEST_F(RigidBodyTest, DragSlowsAFallAndAnExplosionFadesWithDistance) {
    Place(R"("Feather": {"position": [9, 0, 0], "RigidBody": {"drag": 5}},
             "Near": {"position": [0.5, 0, 0], "RigidBody": {"useGravity": false}},
             "Far": {"position": [2.5, 0, 0], "RigidBody": {"useGravity": false}})");
    for (const char* name : {"Near", "Far"}) {
        // Near is 0.5 from the centre of a blast of radius 2, so it gets 20 * (1 - 0.5 / 2) = 15.
        // The lift of 0.5 lowers the origin of the push along y, which turns the direction to (1,
        // 1, 0) but leaves the strength alone. Far, at 2.5, is out of reach.
        Body(name).AddExplosionForce(20, {0, 0, 0}, 2, 0.5f, ForceMode::VelocityChange);
    }
    RunFor(3);
    // The fall settles where drag cancels gravity, at 9.81 / 5 = 1.96.
    EXPECT_NEAR(Body("Feather").Velocity().z, -Gravity / 5, 0.01f);
    EXPECT_THAT(Body("Near").Velocity(), IsNear(Normalized(Vec3(1, 1, 0)) * 15.f, 0.001f));
    EXPECT_EQ(Body("Far").Velocity(), Vec3(0));
}

TEST_F(RigidBodyTest, ADraggedBodyStopsAtAWallAndAFastSmallOneDoesNotPassAThinOne) {
    Place(R"("Wall": {"position": [2, 0, 0], "BoxCollider": {"size": [0.02, 2, 20]}},
             "Plug": {"RigidBody": {"constraints": 84, "useGravity": false}, "SphereCollider": {"radius": 0.25}},
             "Shot": {"RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.03}, "position": [0, 0, 3]})");
    for (int frame = 0; frame < 120; ++frame) {
        // The speed is set anew every frame, as when a player drags the plug, so the wall has to
        // win each time. Its face is at 1.99, which stops a centre with radius 0.25 at 1.74.
        Body("Plug").SetVelocity({9.2f, 0, 0});
        Step();
        ASSERT_LT(At("Plug").x, 1.75f);
    }
    EXPECT_NEAR(At("Plug").x, 1.74f, 0.005f);

    // At 30 the shot covers 0.5 in one step, 25 times the thickness of the wall, so testing just
    // the end positions would miss it. The last speed is there to show that even an absurd one is
    // stopped.
    for (const float speed : {30.f, 55.f, 80.f, 97.f, 1e30f}) {
        Find("Shot").SetPosition({0, 0, 3});
        Body("Shot").SetVelocity({speed, 0, 0});
        RunFor(0.2);
        // Accepts 1.81 to 1.99. Touching the face puts the centre at 1.96, and a shot that got
        // through would be past 2.01.
        EXPECT_NEAR(At("Shot").x, 1.9f, 0.09f) << "at " << speed;
    }
}

TEST_F(RigidBodyTest, FrozenAxesHoldUnderTheLoadOfAJoint) {
    // The weight hangs off-centre and out of the plane, so it pulls and twists along every axis.
    for (const Constraints mask : {Constraints::Planar, Constraints::SpinOnly, Constraints::SlideOnly}) {
        SCOPED_TRACE(static_cast<int>(mask));
        SceneObject& stage = Place(R"(
            "Part": {"rotation": [0, 90, 90], "RigidBody": {"useGravity": false}, "BoxCollider": {}},
            "Weight": {"position": [1, 1, -1], "RigidBody": {"mass": 40}, "SphereCollider": {"radius": 0.2},
                       "SpringJoint": {"connectedBody": "Part", "spring": 1e10, "damper": 1e8}})");
        Body("Part").SetConstraints(mask);
        Body("Weight").SetVelocity({0, 3, 0});
        // Part starts out turned, so its own axes differ from those of the world. Only freezing
        // along world axes passes the checks below.
        const Quat start = Find("Part").Rotation();
        RunFor(0.4);

        // The turn since the start, expressed in world axes.
        const Quat turn = Find("Part").Rotation() * glm::conjugate(start);
        EXPECT_EQ(At("Part").y, 0);
        EXPECT_THAT(turn * Axis::Y, IsNear(Axis::Y));
        // SpinOnly must hold the position exactly, and under the other two masks the weight must
        // have moved the part. The next check does the same for the turn, which SlideOnly alone
        // forbids.
        EXPECT_EQ(At("Part") == Vec3(0), mask == Constraints::SpinOnly);
        EXPECT_EQ(std::abs(turn.y) < 1e-4f, mask == Constraints::SlideOnly);
        // The weight was thrown along y at 3, but the stiff joint ties it to a part that can
        // neither move along y nor tilt, so it stays at 1.
        EXPECT_NEAR(At("Weight").y, 1, 0.005f);
        EXPECT_NEAR(glm::distance(At("Part"), At("Weight")), std::sqrt(3.f), 0.01f);
        // The next round uses the same names, so this stage has to go first.
        Destroy(stage);
    }
}

TEST_F(RigidBodyTest, ThingsComeToRestAndStayThere) {
    PlaceFloor();
    Place(R"("Person": {"position": [-3, 0, 0.2], "rotation": [0, 90, 90], "RigidBody": {"constraints": 84},
                        "BoxCollider": {"size": [0.4, 1.2, 0.4], "center": [0, 0.6, 0]}},
             "Crate": {"position": [0, 0, 0.25], "RigidBody": {"constraints": 84}, "BoxCollider": {"size": [1, 1, 0.5]}},
             "Rock": {"position": [0, 0, 1.2], "RigidBody": {"constraints": 84, "mass": 10},
                      "BoxCollider": {"size": 0.8}},
             "Log": {"position": [3, 0, 0.5], "RigidBody": {"constraints": 84},
                     "CapsuleCollider": {"radius": 0.2, "height": 2, "direction": "X"}},
             "Wedge": {"position": [6, 0, 0.5], "RigidBody": {"constraints": 84}, "MeshCollider": {"points":
                       [[-1, -1, 0], [1, -1, 0], [0, -1, 1], [-1, 1, 0], [1, 1, 0], [0, 1, 1]]}},
             "Buried": {"position": [9, 0, 0.1], "RigidBody": {"constraints": 84}, "CylinderCollider": {}},
             "Rail": {"position": [12, 0, 0.5], "CylinderCollider": {"radius": 0.3, "height": 2, "direction": "X"}},
             "Ball": {"position": [12.2, 0, 1.3], "RigidBody": {"constraints": 84}, "SphereCollider": {"radius": 0.2}})");
    for (int frame = 0; frame < 1200; ++frame) {
        Step();
        // Buried starts 0.4 too deep and should end at 0.5. A solver that turned the whole depth
        // into speed would throw it well above this limit.
        ASSERT_LT(At("Buried").z, 0.56f) << "it is eased out of the floor, not shot out";
    }
    // The box is offset by half its length, which puts the object's origin at the feet, and so at
    // floor height.
    EXPECT_THAT(At("Person"), IsNear({-3, 0, 0}, 0.01f));
    // The crate's top is at 0.5 and half the rock is 0.4. Ball, in the same way, rests on a rail
    // whose top is at 0.5 + 0.3 = 0.8, so its centre is at 1.
    EXPECT_THAT(At("Rock"), IsNear({0, 0, 0.9f}, 0.02f));
    EXPECT_THAT(At("Log"), IsNear({3, 0, 0.2f}, 0.02f));
    EXPECT_THAT(At("Wedge"), IsNear({6, 0, 0}, 0.02f));
    EXPECT_NEAR(At("Buried").z, 0.5f, 0.01f);
    EXPECT_THAT(At("Ball"), IsNear({12.2f, 0, 1}, 0.01f));
}

TEST_F(RigidBodyTest, FrictionHoldsOnASlopeAndBounceReturnsSpeed) {
    PlaceFloor();
    Place(R"("Slope": {"position": [0, 0, 5], "rotation": [0, 20, 0], "children": {
                 "Board": {"BoxCollider": {"size": [8, 2, 0.2]}},
                 "Rough": {"position": [-2, 0, 0.35], "RigidBody": {"constraints": 84}, "BoxCollider": {"size": 0.5}},
                 "Icy": {"position": [0, 0, 0.35], "RigidBody": {"constraints": 84},
                         "BoxCollider": {"size": 0.5, "friction": 0}}}},
             "Ball": {"position": [9, 0, 2.2], "RigidBody": {}, "SphereCollider": {"radius": 0.2, "bounce": 0.8}})");
    RunFor(0.9);
    // Without friction the speed along the slope is g * sin(20) * t, and its downward part takes
    // the sine once more: 0.9 * 9.81 * 0.117 = 1.03. Zero friction on the box alone is enough,
    // since the board keeps its default.
    EXPECT_NEAR(Body("Icy").Velocity().z, -0.9f * Gravity * std::pow(std::sin(glm::radians(20.f)), 2.f), 0.03f);
    // Ball lands after about 0.64 seconds and is on its way up at 0.9, so the first downward speed
    // from here marks the top of the bounce.
    ASSERT_TRUE(RunUntil([] { return Body("Ball").Velocity().z < 0; }));
    // It fell 2 and keeps 0.8 of its speed. Height goes with the square of speed, which gives 2 *
    // 0.64 = 1.28.
    EXPECT_NEAR(At("Ball").z - 0.2f, 2 * 0.8f * 0.8f, 0.08f);
    RunFor(10);
    EXPECT_NEAR(Find("Rough").LocalPosition().x, -2, 0.01f);
}

TEST_F(RigidBodyTest, AGearWithTeethDrivesItsNeighbour) {
    SceneObject& stage = Place(R"(
        "Driver": {"RigidBody": {"constraints": "SpinOnly", "maxAngularVelocity": 3}},
        "Driven": {"position": [1.25, 0, 0], "rotation": [0, 18, 0], "RigidBody": {"constraints": 94, "angularDrag": 20}})");
    for (const auto& gear : stage.Children()) {
        gear->AddComponent<CylinderCollider>();
        for (int index = 0; index < 10; ++index) {
            SceneObject& tooth = Scene::Instance().Create("Tooth", gear);
            // Ten teeth stand 36 degrees apart. Driven is turned by half of that, 18, so its teeth
            // start in the gaps of the other gear.
            tooth.SetLocalEulerAngles({0, 36 * index, 0});
            const auto box = tooth.AddComponent<BoxCollider>();
            box->SetSize({0.24f, 1, 0.13f});
            // A tooth reaches from 0.46 to 0.70. Two tips make 1.40 against 1.25 between the
            // axles, so the teeth mesh by 0.15.
            box->SetCenter({0.58f, 0, 0});
        }
    }
    float turned = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const Quat before = Find("Driven").Rotation();
        // Far more than the limit of 3 allows, so the driver is brought back to full speed in
        // every step whatever the load.
        Body("Driver").AddTorque({0, 50, 0}, ForceMode::VelocityChange);
        Step();
        // Adds up the small turn of each step, about 0.05, because an arcsine could not tell a
        // total of several turns. The sign makes a turn against the driver count as positive.
        turned += std::asin((Find("Driven").Rotation() * glm::conjugate(before) * Axis::X).z);
    }
    // Gears with equal teeth turn equally fast: 300 steps are 5 seconds, at 3 radians a second.
    EXPECT_NEAR(turned, 5 * 3, 0.3f);
    EXPECT_EQ(At("Driven"), Vec3(1.25f, 0, 0));
}

TEST_F(RigidBodyTest, AKinematicBodyCarriesWhatLiesOnIt) {
    Place(R"("Lift": {"RigidBody": {"isKinematic": true}, "BoxCollider": {"size": [2, 2, 0.2]}},
             "Crate": {"position": [0, 0, 0.35], "RigidBody": {"constraints": 84}, "BoxCollider": {"size": 0.5}})");
    for (int frame = 1; frame <= 120; ++frame) {
        // The target is worked out from the frame number, so no rounding piles up: 120 / 60 = 2
        // seconds lead to (1, 0, 2).
        Body("Lift").MovePosition(Vec3(0.5f, 0, 1) * (static_cast<float>(frame) * Time::FixedDelta));
        Step();
    }
    EXPECT_THAT(At("Lift"), IsNear({1, 0, 2}));
    // The crate is not a child of the lift. Contact and friction alone bring it along, 0.1 + 0.25
    // = 0.35 above the lift's centre.
    EXPECT_THAT(At("Crate"), IsNear({1, 0, 2.35f}, 0.05f));

    Body("Lift").MoveRotation(FromEuler({0, 10, 0}));
    Step();
    EXPECT_NEAR(Find("Lift").EulerAngles().y, 10, 1e-3f);
}

TEST_F(RigidBodyTest, SettingAPoseMovesTheBodiesBelowButFallingCarriesOnlyKinematicOnes) {
    Place(R"("Parent": {"RigidBody": {}, "children": {
                 "Free": {"position": [1, 0, 0], "RigidBody": {"useGravity": false}},
                 "Carried": {"position": [2, 0, 0], "RigidBody": {"isKinematic": true}, "SphereCollider": {}}}})");
    RunFor(1);
    EXPECT_NEAR(At("Parent").z, -Gravity / 2, 0.02f);
    // A dynamic body moves on its own, even as a child, so the parent's fall leaves it where it
    // was.
    EXPECT_THAT(At("Free"), IsNear({1, 0, 0}));
    // The collider of the kinematic child must have followed in the simulation too, not just in
    // the scene.
    EXPECT_THAT(Physics::OverlapSphere(At("Parent") + Vec3(2, 0, 0), 0.01f), SizeIs(1));

    // A pose set by code, unlike a fall, takes the dynamic child along: 1 + 5 = 6.
    Find("Parent").SetPosition(At("Parent") + Vec3(5, 0, 0));
    Step();
    EXPECT_THAT(At("Free"), IsNear({6, 0, 0}));
}

TEST_F(RigidBodyTest, ACollidersSizeScaleAndBodyMayChangeAtAnyTime) {
    PlaceFloor();
    Place(
        R"("Crate": {"position": [0, 0, 0.5], "RigidBody": {"constraints": 116}, "children": {"Box": {"BoxCollider": {}}}},
             "Ball": {"position": [0, 0, 3], "RigidBody": {"constraints": 84}, "SphereCollider": {}})");
    // Each height is the top of the crate plus the ball's radius of 0.5. The box is 1 high at
    // first, then 0.4, then 0.2 after scaling. Without its body it stays put as a fixed obstacle,
    // and as a trigger it lets the ball drop to the floor.
    const auto expectBallAt = [this](float height) {
        RunFor(1.5);
        EXPECT_NEAR(At("Ball").z, height, 0.01f);
    };
    expectBallAt(1.5f);
    Find<BoxCollider>("Box").SetSize({1, 1, 0.4f});
    expectBallAt(0.9f);
    Find("Crate").SetLocalScale(Vec3(0.5f));
    expectBallAt(0.7f);
    Destroy(Ref<Component>(Body("Crate")));
    expectBallAt(0.7f);
    Find<BoxCollider>("Box").SetTrigger(true);
    expectBallAt(0.5f);
}

TEST_F(RigidBodyTest, BadValuesAreRefusedByNameAndSpreadNowhere) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    Place(R"("Bad": {"RigidBody": {"mass": 0}, "BoxCollider": {"size": [1, 0, 1]}, "SphereCollider": {},
                     "SpringJoint": {"connectedBody": "Good", "spring": -1}},
             "Good": {"position": [2, 0, 0], "RigidBody": {}, "FixedJoint": {"connectedBody": "Bad"}})");
    Step();
    // One error each for the mass, the flat box and the negative spring. Good, though joined to
    // Bad, must not be blamed.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("Stage/Bad"))));

    RigidBody& bad = Body("Bad");
    // Ten refused calls follow, and each must leave exactly one error that names the object.
    bad.SetMass(0);
    bad.SetDrag(NotANumber);
    bad.SetMaxAngularVelocity(-1);
    bad.SetVelocity(Vec3(NotANumber));
    bad.SetAngularVelocity(Vec3(Physics::Unlimited));
    bad.AddForce(Vec3(NotANumber));
    bad.AddTorque(Vec3(Physics::Unlimited));
    bad.AddExplosionForce(NotANumber, {1, 1, 1}, 5);
    Find<SphereCollider>("Bad").SetRadius(0);
    Find<SpringJoint>("Bad").SetAnchor(Vec3(NotANumber));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(10), Each(HasSubstr("Stage/Bad"))));

    bad.SetMass(0.01f);
    // The value itself is finite and so is accepted, but divided by a mass of 0.01 it overflows a
    // float. The joined pair must still be 2 apart afterwards, which fails if an infinity or a NaN
    // reaches either position.
    bad.AddForce(Vec3(3e38f), ForceMode::Impulse);
    bad.AddTorque(Vec3(3e38f), ForceMode::Impulse);
    RunFor(1);
    EXPECT_NEAR(glm::distance(At("Bad"), At("Good")), 2, 0.01f);
}

TEST_F(RigidBodyTest, WrongSettingsNameTheirFileAndKey) {
    PatchAsset("Settings/Physics", R"({"passThrough": {"Ghost": "all"}})");
    // A plain read of the gravity is enough to bring out the error in the settings, and the
    // message has to name both the file and the key.
    EXPECT_THAT([] { Physics::Gravity(); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("Settings/Physics"), HasSubstr("Ghost"))));
}

} // namespace
