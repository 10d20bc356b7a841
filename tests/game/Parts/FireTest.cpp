/*
 * Checks what fire, water, bombs, needles and rescue triggers do to people, balloons and the
 * stage. Each test plays a stage through PlayWith, usually drops a body onto something with Drop,
 * and then reads the result from the objects or from the current stage. Drop already waits a
 * second, so checks may follow it directly. Where a test expects that nothing happens, a matching
 * case in which it does happen often stands beside it.
 */
#include "engine/core/scene/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Chains/BalloonModel.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Enemies/Spy.h"
#include "game/Parts/Fire/FireBall.h"
#include "game/Parts/Fire/FirePoint.h"
#include "game/Parts/World.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

class FireTest : public GameTest {
protected:
    // The parts are raw JSON members for the stage's children. The second argument is the number
    // of rescues that the stage needs before it counts as clear.
    void PlayWith(std::string_view parts, int rescues = 1) {
        PlayStage(fmt::format(R"({{ "BaseStage": {{ "humanCount": {} }}, "children": {{ {} }} }})", rescues, parts));
    }

    /// Lets go of the body there, and waits for what comes of it.
    void Drop(SceneObject& body, Vec2 place) {
        // Places are given as x and height. Height is the world's z axis, so place.y goes into z
        // and y stays 0.
        body.SetPosition({place.x, 0, place.y});
        // Clearing the velocity makes repeated drops of one body start alike, without speed left
        // from the last fall. The body must have a RigidBody of its own, as the pointer is not
        // checked.
        body.GetComponent<RigidBody>()->SetVelocity(Vec3{0});
        RunFor(1);
    }

    static Spy& SpyAt(std::string_view marker) { return *Find(marker).GetComponentBelow<Spy>(); }
};

TEST_F(FireTest, AFireShrinksWithEachHitOfWaterAndBurnsNobodyOnceOut) {
    PlayWith(R"(
        "Fire": { "template": "templates/fire/Fire", "position": [0, 0, -3],
                  "overrides": { "Flames": { "FirePoint": { "helth": 2 } } } },
        "Drop": { "template": "templates/fire/WaterBall", "position": [2, 0, -2.8] },
        "Early": { "position": [-2, 0, -3], "SpyPoint": {} },
        "Late": { "position": [-1, 0, -3], "SpyPoint": {} })");
    const ParticleSystem& flames = *Find("Flames").GetComponentBelow<ParticleSystem>();
    const float fullSize = flames.StartSize().max;

    Drop(Find("Drop"), {0, -2.15f});
    // One hit takes one of the two points of "helth", so the size ends halfway between the
    // smallest, 0.05, and the full one.
    EXPECT_NEAR(flames.StartSize().max, (0.05f + fullSize) / 2, 1e-5f);
    // A fire at half strength must still kill, which also proves that a spy dropped here does
    // reach the flames.
    Drop(SpyAt("Early").Owner(), {0.5f, -2.2f});
    EXPECT_FALSE(SpyAt("Early").Aliving());

    FirePoint& fire = Find<FirePoint>("Flames");
    fire.Decrease();
    // One point was left, so this call goes one past zero. The size must stop at 0.05 and not
    // shrink further.
    fire.Decrease();
    EXPECT_FLOAT_EQ(flames.StartSize().max, 0.05f);
    EXPECT_FALSE(flames.IsEmitting());
    Drop(SpyAt("Late").Owner(), {-0.4f, -2.2f});
    EXPECT_TRUE(SpyAt("Late").Aliving());
}

TEST_F(FireTest, WaterLyingOnTheFloorDoesNotHoldSomebodyUpOffIt) {
    PlayWith(R"(
        "Person": { "template": "templates/people/Person", "position": [0, 0, -1.5],
                    "HumanPoint": { "rescueSituation": "Air", "hasHelmet": true } },
        "Left": { "template": "templates/fire/WaterBall", "position": [-0.14, 0, -2.86] },
        "Right": { "template": "templates/fire/WaterBall", "position": [0.14, 0, -2.86] })");
    // The person falls from -1.5 onto the spot between the two water balls. The clear shows that
    // the landing counted as a rescue, and the height shows that the person stands on the floor
    // and not on the balls.
    EXPECT_TRUE(RunUntil([] { return CurrentStage()->IsLevelClear(); }));
    EXPECT_NEAR(Find<HumanPoint>("Person").MyHuman()->Owner().Position().z, World::FloorTop, 0.05f);
}

TEST_F(FireTest, ASprayPutsOutFiresAndFireBalls) {
    // The spray's box stretches along x and its particles move down, so that one spray covers both
    // the fire at x = -1 and the coal at x = 1.
    PlayWith(R"(
        "Fire": { "template": "templates/fire/Fire", "position": [-1, 0, -3] },
        "Coal": { "template": "templates/fire/FireBall", "position": [1, 0, -2.78] },
        "Spray": { "position": [0, 0, -1], "ParticleSystem": {
            "loop": true, "rate": 200, "box": [3, 0, 0], "direction": [0, 0, -1], "speed": 4, "hits": ["Default"] } })");
    RunFor(1);
    // The coal must still burn after a second without the spray. Otherwise its going out later
    // would prove nothing.
    ASSERT_TRUE(Find<FireBall>("Coal").IsBurning());

    Find<ParticleSystem>("Spray").Play();
    RunFor(2);
    EXPECT_FALSE(Find<FireBall>("Coal").IsBurning());
    EXPECT_FALSE(Find("Flames").GetComponentBelow<ParticleSystem>()->IsEmitting());
}

TEST_F(FireTest, AFireBallThatIsOutBurnsNobodyAndBurstsNoBalloon) {
    struct Target {
        std::string_view name;
        Vec2 drop;
    };
    // A pinned person's collider is a trigger, which the ball enters rather than hits.
    for (const auto& [name, drop] :
         {Target{"Balloon", {1.5f, 1.6f}}, Target{"Person", {-1.5f, -1.4f}}, Target{"Pinned", {0, -2.2f}}}) {
        // Each target is tried with a burning ball and with a doused one in a fresh stage. The
        // burning run shows that the drop really reaches the target, so an unhurt target in the
        // other run is due to the dousing.
        for (const bool isDoused : {false, true}) {
            PlayWith(R"(
                "Person": { "template": "templates/people/Person", "position": [-1.5, 0, -3],
                            "HumanPoint": { "rescueSituation": "Targeted" } },
                "Pinned": { "template": "templates/people/Person", "position": [0, 0, -3] },
                "Mount": { "template": "templates/parts/WallHole", "position": [1.5, 0, -1] },
                "Balloon": { "template": "templates/parts/Balloon", "position": [1.5, 0, -1] },
                "Coal": { "template": "templates/fire/FireBall", "position": [2, 0, -2.78] })");
            // Fetched before the drop, so that the balloon can still be asked about afterwards.
            const auto balloon = Find("Balloon").GetComponentBelow<BalloonModel>(Search::All);
            FireBall& coal = Find<FireBall>("Coal");
            if (isDoused) {
                coal.Extinguished();
            }
            Drop(coal.Owner(), drop);
            const bool isHurt = name == "Balloon" ? balloon->Breaking() : Find<HumanPoint>(name).MyHuman()->IsDead();
            EXPECT_EQ(isHurt, !isDoused) << name << (isDoused ? " by a doused ball" : " by a burning ball");
        }
    }
}

TEST_F(FireTest, BombsDoNotSetEachOtherOff) {
    PlayWith(R"(
        "Big": { "template": "templates/fire/Bomb", "position": [0, 0, -2.64] },
        "Small": { "template": "templates/fire/MiniBomb", "position": [2, 0, -2.78] })");
    // A bomb that has gone off becomes inactive, so both being active after the collision means
    // that neither exploded.
    SceneObject& big = Find("Big");
    SceneObject& small = Find("Small");
    Drop(small, {0, -1.5f});
    EXPECT_TRUE(big.IsActive());
    EXPECT_TRUE(small.IsActive());
}

TEST_F(FireTest, ABlastBombGoesOffOnlyWithSomebodyInReach) {
    PlayWith(R"(
        "Big": { "template": "templates/fire/Bomb", "position": [2.3, 0, -2.64],
                 "overrides": { "Ball": { "BombModel": { "enableBlast": true, "explodeRadius": 2 } } } },
        "Rubble": { "template": "templates/fire/Rubble", "position": [0, 0, -2.7] },
        "Spy": { "position": [-1.4, 0, -3], "SpyPoint": {} })");
    SceneObject& bomb = Find("Big");
    // The ball lands on the rubble while the spy is still out of reach. Touching something is
    // therefore not enough to set the bomb off.
    Drop(Find("Ball"), {0, -1.5f});
    EXPECT_TRUE(bomb.IsActive());

    // The spy moves from x = -1.4 to -1.1, and the ball is then dropped just as before. Only his
    // distance differs between the two drops, so it must be what decides.
    Drop(SpyAt("Spy").Owner(), {-1.1f, -3});
    Drop(Find("Ball"), {0, -1.5f});
    EXPECT_FALSE(bomb.IsActive());
    EXPECT_FALSE(SpyAt("Spy").Aliving());
    EXPECT_TRUE(Find<RigidBody>("Rubble").IsKinematic()) << "what a blast bomb touches is not asked";
}

TEST_F(FireTest, NeedlesBurstABalloon) {
    // The needles are turned round at the top of the stage and the balloon starts near the floor.
    // Nothing here pushes the balloon, so it has to rise to them by itself.
    PlayWith(R"(
        "Balloon": { "template": "templates/parts/Balloon", "position": [0, 0, -2.7] },
        "Spikes": { "template": "templates/fire/Needles", "position": [0, 0, 4], "rotation": [0, 180, 0] })");
    const auto balloon = Find("Balloon").GetComponentBelow<BalloonModel>(Search::All);
    EXPECT_TRUE(RunUntil([&] { return balloon->Breaking(); }));
}

TEST_F(FireTest, RescueTriggersCountEachOfTheirObjectsOnce) {
    PlayWith(R"(
        "Slot": { "position": [0, 0, 0], "BoxCollider": { "isTrigger": true },
                  "LotterySlot": { "targeters": ["A", "B", "A"] } },
        "Goal": { "position": [0, 0, -1.5], "BoxCollider": { "isTrigger": true }, "LevelClearTrigger": { "target": "A" } },
        "A": { "template": "templates/fire/WaterBall", "position": [2, 0, -2.8] },
        "B": { "template": "templates/fire/WaterBall", "position": [1.5, 0, -2.8] },
        "Stranger": { "template": "templates/fire/WaterBall", "position": [-2, 0, -2.8] })",
             3);
    // Each ball falls through the slot at 0 and then the goal at -1.5. A counts once in each,
    // which makes 2 of the 3 rescues. If its second entry in "targeters" or its second fall
    // counted as well, the stage would be clear too early.
    for (const std::string_view ball : {"A", "Stranger", "A", "Stranger"}) {
        Drop(Find(ball), {0, 1});
    }
    EXPECT_TRUE(CurrentStage()->IsPlayable());
    // B counts in the slot but not in the goal, which wants A, and so brings the third rescue.
    Drop(Find("B"), {0, 1});
    EXPECT_TRUE(CurrentStage()->IsLevelClear());
}

TEST_F(FireTest, TheKegEndsTheGameOnlyForALiveCoalWithABalloonLeft) {
    struct Case {
        bool isDoused = false;
        bool areAllBurst = false;
        bool isCleared = false;
        bool isLost = false;
    };
    // The first case is the only one that loses. Each of the others changes one condition, and
    // that alone must save the game.
    for (const Case& drop :
         {Case{.isLost = true}, Case{.isDoused = true}, Case{.areAllBurst = true}, Case{.isCleared = true}}) {
        PlayWith(R"(
            "First": { "template": "templates/parts/Balloon", "position": [-2, 0, 2] },
            "Second": { "template": "templates/parts/Balloon", "position": [2, 0, 2] },
            "Coal": { "template": "templates/fire/FireBall", "position": [1.2, 0, -2.78] },
            "Keg": { "template": "templates/fire/PowderKeg", "position": [0, 0, -3], "overrides": {
                "Powder": { "BalloonClearTrigger": { "balloons": ["First/Body", "Second/Body"] } } } })");
        // One balloon is burst in all four cases, so the losing case also shows that a single
        // remaining balloon is enough to lose.
        Find("First").GetComponentBelow<BalloonModel>()->Break();
        if (drop.areAllBurst) {
            Find("Second").GetComponentBelow<BalloonModel>()->Break();
        }
        if (drop.isDoused) {
            Find<FireBall>("Coal").Extinguished();
        }
        if (drop.isCleared) {
            CurrentStage()->Rescued();
        }
        // The dousing, bursting or clearing has to come before this drop, because the keg judges
        // the coal when it lands.
        Drop(Find("Coal"), {0, -1});
        EXPECT_EQ(IsShown(PanelType::Continue), drop.isLost);
        EXPECT_EQ(CurrentStage()->IsFailed(), drop.isLost);
    }
}

TEST_F(FireTest, ARetryInMidExplosionLeavesNothingBehind) {
    PlayWith(R"(
        "Fire": { "template": "templates/fire/Fire", "position": [1, 0, -3] },
        "Spy": { "position": [-2, 0, -3], "SpyPoint": { "hasHelmet": true } },
        "Sniper": { "position": [-1, 0, -3], "SniperPoint": {} },
        "Big": { "template": "templates/fire/Bomb", "position": [2.3, 0, -2.64] },
        "Small": { "template": "templates/fire/MiniBomb", "position": [1.7, 0, -2.78] })");
    // Puts a bomb above each enemy, waits until both are dead and retries at once, while the
    // explosions are still playing. Parts are looked up by name on each call, so the second round
    // works on the stage that Retry has set up again.
    const auto wreckAndRetry = [this] {
        Find("Ball").SetPosition({-2, 0, -1.4f});
        Find("Small").SetPosition({-1, 0, -1.5f});
        EXPECT_TRUE(RunUntil([] { return !SpyAt("Spy").Aliving() && !SpyAt("Sniper").Aliving(); }));
        ThisGameManager::GetInstance().Retry();
        RunFor(1.5);
    };
    const auto particleSystems = [] { return Scene::Instance().FindComponents<ParticleSystem>().size(); };
    // Counted before the first blast. Effects kept for reuse must therefore not show up in the
    // count at the end.
    const std::size_t activeAtFirst = particleSystems();

    // The first round fills the pools of effects.
    wreckAndRetry();
    // Objects are counted only after the first round, since that round may add pooled ones for
    // good. A second round that adds more would be a leak.
    const int objects = Scene::Instance().ObjectCount();
    wreckAndRetry();
    EXPECT_EQ(Scene::Instance().ObjectCount(), objects);
    EXPECT_EQ(particleSystems(), activeAtFirst);
}

} // namespace
