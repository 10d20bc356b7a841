/*
 * Checks the machines that are driven by a turning wheel: fans, belts, a windmill and the makers
 * of balls and bombs. PlayMachine puts a "Rotor" into each stage, the machines name it as their
 * observer, and Spin sets its speed to switch them on or off. Shots are read from the spawner
 * pools, which are reached through a shared instance, and the makers are also fired by hand with
 * Pop. Switching takes a moment, so the tests let time run before they check.
 */
#include "framework/Spawner/ObjectPutter.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Fire/FireBall.h"
#include "game/Parts/Machines/BallMaker.h"
#include "game/Parts/Machines/FireBallMaker.h"
#include "game/Parts/Treasure/ChestBox.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>

using namespace Engine;
using Velmora::ObjectType;

namespace {

class MachinesTest : public GameTest {
protected:
    /// Plays a stage with these children, and a frictionless "Rotor" for them to observe.
    void PlayMachine(std::string_view children) {
        // Without angular drag or gravity, the rotor keeps the speed it is given. The children
        // follow a comma in this JSON, so at least one has to be passed, and a test that needs
        // none passes an empty "Nothing".
        PlayStage(fmt::format(R"({{"BaseStage": {{"humanCount": 1}}, "children": {{
            "Rotor": {{"WorkingObserver": {{}},
                       "RigidBody": {{"angularDrag": 0, "useGravity": false, "constraints": "SpinOnly"}}}},
            {}}}}})",
                              children));
    }

    /// Keeps the wheel at that many radians a second, clockwise, for so long.
    void Spin(float speed, double seconds) {
        // The speed is set once and lasts by itself. It also stays after the time is over, until
        // the next Spin.
        Find<RigidBody>("Rotor").SetAngularVelocity(Axis::Y * speed);
        RunFor(seconds);
    }

    static Velmora::Spawner& PoolOf(ObjectType type) { return *Velmora::ObjectPutter::Instance().GetSpawner(type); }
};

TEST_F(MachinesTest, TheSensorIgnoresASpinOrAStallThatDoesNotLast) {
    PlayMachine(R"("Nothing": {})");
    std::string heard;
    auto& sensor = Find<WorkingObserver>("Rotor");
    sensor.onEnableAction.Subscribe([&heard] { heard += "on "; });
    sensor.onDisableAction.Subscribe([&heard] { heard += "off "; });

    Spin(1.99f, 1); // just below the power that switches it on
    // Fast enough, but 0.2 seconds is too short to switch the sensor on.
    Spin(5, 0.2);
    Spin(0, 1);
    EXPECT_EQ(heard, "");

    // The sensor looks at the size of the speed and not its direction, so turning backwards works
    // too.
    Spin(-2.1f, 1);
    Spin(0, 0.15);
    // Once on, the sensor stays on at 0.8, far below the 2 or so needed to switch it on. It goes
    // off somewhere between 0.8 and 0.6, which keeps a wheel of uneven speed from flickering.
    Spin(0.8f, 1);
    EXPECT_EQ(heard, "on ");

    Spin(0.6f, 1);
    EXPECT_EQ(heard, "on off ");
}

TEST_F(MachinesTest, AFanBlowsOnlyWhileItRunsAndForgetsWhatLeftWhileItWasOff) {
    PlayMachine(R"("Fan": {"template": "templates/machines/Fan", "position": [-2, 0, 2], "Fan": {"observer": "Rotor"},
                           "overrides": {"Wind": {"WindEffect": {"windPower": 60, "delyTime": 2}}}},
                   "Ball": {"template": "templates/machines/ColorBall", "position": [-1, 0, 2],
                            "RigidBody": {"useGravity": false, "drag": 5}},
                   "Crate": {"position": [-1, 0, 1.5], "SphereCollider": {"radius": 0.1}, "RigidBody": {"useGravity": false}})");
    auto& ball = Find<RigidBody>("Ball");
    Spin(3, 2);
    EXPECT_THAT(ball.Position(), IsNear({-1, 0, 2})) << "the wind's delay is not over";
    Spin(3, 2);
    EXPECT_NEAR(ball.Velocity().x, 0.2f, 0.02f);
    EXPECT_THAT(Find("Crate").Position(), IsNear({-1, 0, 1.5f}));

    // With the wind gone, the ball's drag of 5 brings it to rest. It is then carried away while
    // the fan is off, and must stay where it was put when the rotor turns again.
    Spin(0, 3);
    EXPECT_NEAR(ball.Velocity().x, 0, 0.001f);
    ball.Owner().SetPosition({0, 0, -1});
    Spin(3, 2);
    EXPECT_THAT(ball.Position(), IsNear({0, 0, -1}, 0.001f));
}

TEST_F(MachinesTest, ABeltRunsTheWayOfItsWheelAndLeavesItsLoadAtRestAfterwards) {
    PlayMachine(R"("Belt": {"template": "templates/machines/Conveyor", "position": [0, 0, -1],
                            "Conveyor": {"observer": "Rotor", "maxDriveSpeed": 0.5}},
                   "Load": {"position": [1, 0, -0.5], "BoxCollider": {"size": 0.5}, "RigidBody": {"constraints": "SlideOnly"}},
                   "DeadBelt": {"template": "templates/machines/Conveyor", "position": [0, 0, 1],
                                "Conveyor": {"observer": "Rotor", "IsOn": false}},
                   "DeadLoad": {"position": [1, 0, 1.5], "BoxCollider": {"size": 0.5}, "RigidBody": {"constraints": "SlideOnly"}})");
    // A backward spin carries the load to the left, from x = 1 to below 0.5. The three seconds at
    // 0 let the sensor switch off and the belt run down before the resting place is noted.
    Spin(-3, 2);
    Spin(0, 3);
    const Vec3 stop = Find("Load").Position();
    EXPECT_LT(stop.x, 0.5f);
    RunFor(10);
    EXPECT_THAT(Find("Load").Position(), IsNear(stop, 0.01f));
    // The second belt watches the same rotor but has "IsOn" set to false, so its load must not
    // have moved.
    EXPECT_NEAR(Find("DeadLoad").Position().x, 1, 0.01f);
}

TEST_F(MachinesTest, AWindmillWhoseChestHasArrivedOpensItAndClearsTheStageOnce) {
    PlayMachine(R"("Chest": {"template": "templates/treasure/Chest", "position": [0, 0, -2.65]},
                   "Spy": {"template": "templates/enemies/Spy", "position": [2, 0, -3], "SpyPoint": {"aimType": "Rescued"}},
                   "Mill": {"template": "templates/machines/Windmill", "position": [0, 0, 3], "overrides": {
                       "Sails": {"Windmill": {"observer": "Rotor", "targetBox": "Chest/Box", "spyPoint": "Spy"}}}})");
    const auto chest = Find("Chest").GetComponentBelow<ChestBox>();
    // Kinematic, so that the chest stays at whatever height the test gives it. The rotor is not
    // spun in this test, so the arrival of the box alone must set off the opening.
    chest->GetComponent<RigidBody>()->SetKinematic(true);
    // Only 0.2 below the place of arrival, which must not be enough.
    chest->Owner().SetPosition({0, 0, -0.2f});
    RunFor(2);
    EXPECT_FALSE(chest->Opened());

    chest->Owner().SetPosition({0, 0, 0});
    // The chest does not open at once: it is still closed after 1.4 seconds, and the stage is
    // clear at the latest 3 seconds later.
    RunFor(1.4);
    EXPECT_FALSE(chest->Opened());
    RunFor(3);
    EXPECT_TRUE(CurrentStage()->IsLevelClear());
    // The exact amount is checked, as a clear that paid out twice would show here.
    EXPECT_EQ(CurrentStage()->EarnCoinAmount(), 330);
    EXPECT_EQ(Find("Spy").GetComponentBelow<Animator>()->State(), "dance 0");
}

TEST_F(MachinesTest, BallsGetLighterInTiersAndFlyAlongTheBarrel) {
    PlayMachine(R"("Maker": {"template": "templates/machines/BallMaker", "position": [0, 0, 2],
                             "BallMaker": {"observer": "Rotor", "isRandomFirePosition": false, "ballSize": 2},
                             "overrides": {"Barrel": {"rotation": [0, 90, 0]}}})");
    std::vector<float> masses;
    for (int shot = 0; shot < 31; ++shot) {
        Find<BallMaker>("Maker").Pop();
        Step();
        // Each ball is switched off at the end of its round, so the newest is always the first
        // active one.
        const auto ball = PoolOf(ObjectType::ColorBall).GetCurrentActiveObjList().at(0);
        masses.push_back(ball->GetComponent<RigidBody>()->Mass());
        // The barrel is turned to fire along -x at a speed of 3. The small downward part is what
        // one step of falling has added.
        EXPECT_THAT(ball->GetComponent<RigidBody>()->Velocity(), IsNear({-3, 0, -0.16f}, 0.02f));
        EXPECT_THAT(ball->LocalScale(), IsNear(Vec3{2}));
        ball->SetActive(false);
    }
    // Balls are numbered from 1, and the pairs test both edges of the tiers: 1 to 4 weigh 0.6, 5
    // to 9 weigh 0.4, 10 to 29 weigh 0.1, and from the 30th it is 0.07.
    for (const auto& [ball, mass] :
         {std::pair{1u, 0.6f}, {4u, 0.6f}, {5u, 0.4f}, {9u, 0.4f}, {10u, 0.1f}, {29u, 0.1f}, {30u, 0.07f}}) {
        EXPECT_FLOAT_EQ(masses[ball - 1], mass) << "ball " << ball;
    }
}

TEST_F(MachinesTest, AFireBallThatWasPutOutComesBackAsGoodAsNew) {
    PlayMachine(R"("Maker": {"template": "templates/machines/FireMaker", "FireBallMaker": {"observer": "Rotor"}})");
    Find<FireBallMaker>("Maker").Pop();
    const auto ball = PoolOf(ObjectType::FireBall).GetCurrentActiveObjList().at(0);
    ball->GetComponent<FireBall>()->Extinguished();
    // Switching the ball off frees it for reuse. The second Pop must bring back this same object,
    // with its fire, constraints and layer reset.
    ball->SetActive(false);

    Find<FireBallMaker>("Maker").Pop();
    EXPECT_TRUE(ball->GetComponent<FireBall>()->IsBurning());
    EXPECT_EQ(ball->GetComponent<RigidBody>()->MyConstraints(), Constraints::Planar);
    EXPECT_EQ(ball->MyLayer(), Layer::Named("Default"));
}

struct MakerCase {
    std::string_view file;
    std::string_view component;
    ObjectType shot;
    int inPlay; ///< After running for a long time.
};

class LongRunningMakerTest : public MachinesTest, public testing::WithParamInterface<MakerCase> {};

TEST_P(LongRunningMakerTest, ItsShotsStayBoundedAndARetryTakesThemAway) {
    const auto& [file, component, shot, inPlay] = GetParam();
    // The template file and the component are separate arguments because their names can differ,
    // as with "BombMaker" and "MiniBombMaker".
    PlayMachine(fmt::format(
        R"("Maker": {{"template": "templates/machines/{}", "position": [0, 0, 3], "{}": {{"observer": "Rotor"}}}})",
        file, component));
    Spin(3, 120);
    EXPECT_EQ(PoolOf(shot).GetCountOfCurrentActivateObj(), inPlay);
    // The pool itself must not grow either, counting inactive objects too. For 60 colour balls in
    // play it may hold at most 61 children.
    EXPECT_LE(std::ssize(PoolOf(shot).Owner().Children()), inPlay + 1);

    ThisStageManager::GetInstance().Retry();
    RunFor(1);
    EXPECT_EQ(PoolOf(shot).GetCountOfCurrentActivateObj(), 0);
}

// The numbers are the shots still active after two minutes. The last argument names each test
// after its template file, so the file names must differ from one another.
INSTANTIATE_TEST_SUITE_P(Makers, LongRunningMakerTest,
                         testing::Values(MakerCase{"BallMaker", "BallMaker", ObjectType::ColorBall, 60},
                                         MakerCase{"BombMaker", "MiniBombMaker", ObjectType::MiniBomb, 30},
                                         MakerCase{"FireMaker", "FireBallMaker", ObjectType::FireBall, 12}),
                         [](const auto& test) { return std::string(test.param.file); });

} // namespace
