/*
 * Checks how the enemies die, see, walk and shoot by playing small stages written as JSON. Each
 * test hands PlayWith a stage component and some parts, and PlayWith adds one person at x = 2 as
 * something to look at or shoot at. A test then calls a spy's methods directly or lets game time
 * run, and reads the outcome from the spy, his animator and the current stage. The order matters:
 * objects can be looked up only after the stage has been played.
 */
#include "engine/physics/RigidBody.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Enemies/Sniper.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

class EnemiesTest : public GameTest {
protected:
    /// Plays the parts with somebody standing on the right.
    void PlayWith(std::string_view stage, std::string_view parts) {
        // Doubled braces are fmt escapes for single ones. Both arguments are pasted in as raw JSON
        // members, so they need their own quotes and no trailing comma, and no part may reuse the
        // name "Person".
        PlayStage(fmt::format(R"({{ {}, "children": {{
            "Person": {{ "template": "templates/people/Person", "position": [2, 0, -3],
                         "HumanPoint": {{ "rescueSituation": "Targeted" }} }},
            {}
        }} }})",
                              stage, parts));
    }

    // The result is dereferenced unchecked, so the marker must already have a Spy at or below it.
    static Spy& SpyAt(std::string_view marker) { return *Find(marker).GetComponentBelow<Spy>(); }
};

TEST_F(EnemiesTest, ADeadSpyFreesNoSecondHostageAndNoPlugRevivesHim) {
    PlayWith(R"("BaseStage": {})", R"(
        "Other": { "template": "templates/people/Person", "position": [0, 0, -3] },
        "Spy": { "template": "templates/enemies/Spy", "position": [-2, 0, -3], "SpyPoint": { "hasHelmet": true } })");
    Spy& spy = SpyAt("Spy");
    ConnectPoint& hook = *spy.GetComponentBelow<ConnectPoint>();

    // The sting comes first, and the calls after it try to hook, release, blow up, burn and
    // animate a spy who is already dead.
    spy.BeStung();
    spy.CatchCallback(hook);
    spy.ReleseCallback();
    spy.Explode({});
    spy.BeStung();
    spy.Burn();
    spy.PlayDance(0);
    EXPECT_EQ(spy.MyState(), Spy::State::Death);
    EXPECT_EQ(spy.GetComponentBelow<Animator>()->State(), "down");
    // Still playable means that the repeated deaths have not completed the stage. The single
    // Rescued below then clears it, so exactly that rescue was outstanding.
    EXPECT_TRUE(CurrentStage()->IsPlayable());

    CurrentStage()->Rescued();
    EXPECT_TRUE(CurrentStage()->IsLevelClear());
}

TEST_F(EnemiesTest, ASpySeesPastAnotherWhoHasHisBackTurned) {
    // Near stands between Far and the person but faces left, away from the person. Far is 4 units
    // from the person, from x = -2 to x = 2, which is within his sight.
    PlayWith(R"("SpyStage": { "spys": ["Near", "Far"] })", R"(
        "Near": { "template": "templates/enemies/Spy", "position": [0, 0, -3], "SpyPoint": { "isLeft": true } },
        "Far": { "template": "templates/enemies/Spy", "position": [-2, 0, -3] })");
    CurrentStage()->Rescued();

    EXPECT_TRUE(SpyAt("Near").Aliving());
    EXPECT_TRUE(RunUntil([] { return IsShown(PanelType::Continue); }));
}

TEST_F(EnemiesTest, ASpySeesNoFurtherThanFiveAndNothingWhileHeHangs) {
    // Far is 2 + 3.15 = 5.15 units from the person, just out of sight. The hanging spy is only 2
    // away, so distance cannot be what blinds him.
    PlayWith(R"("BaseStage": { "scale": "Large" })", R"(
        "Far": { "template": "templates/enemies/Spy", "position": [-3.15, 0, -3] },
        "Hanging": { "template": "templates/enemies/Spy", "position": [0, 0, -3], "SpyPoint": { "hasHelmet": true } })");
    EXPECT_FALSE(SpyAt("Far").CanWatch());

    Spy& spy = SpyAt("Hanging");
    spy.CatchCallback(*spy.GetComponentBelow<ConnectPoint>());
    EXPECT_FALSE(spy.CanWatch());
    spy.ReleseCallback();
    RunFor(0.5);
    EXPECT_TRUE(spy.CanWatch());
}

TEST_F(EnemiesTest, ARockFellsASpyOnlyAboveHisStrength) {
    struct Case {
        int strength;
        bool isGrazed; ///< The rock enters a trigger, where strength does not count.
        float speed;
        bool falls;
    };
    // Squared, 4.4 gives 19.36 and 4.55 gives 20.70, either side of strength 20, while 5 gives 25,
    // short of 30. In a trigger the limit lies between 6.6 and 6.8 whatever the strength: 20
    // withstands the one and 99 falls to the other.
    for (const Case& rock : {Case{20, false, 4.4f, false}, Case{20, false, 4.55f, true}, Case{30, false, 5, false},
                             Case{20, true, 6.6f, false}, Case{99, true, 6.8f, true}}) {
        SCOPED_TRACE(fmt::format("strength {} at speed {}", rock.strength, rock.speed));
        PlayWith(R"("BaseStage": {})", fmt::format(R"(
            "Spy": {{ "position": [-1, 0, -3], "StrengthSpyPoint": {{ "strengthPower": {} }} }},
            "Quarry": {{ "children": {{ "Stone": {{ "position": [-1, 0, 0], "Rock": {{}},
                "RigidBody": {{ "useGravity": false }}, "SphereCollider": {{ "isTrigger": {} }} }} }} }})",
                                                   rock.strength, rock.isGrazed));
        // Gravity is off for the stone, so it keeps this speed over the 3 units down to the spy,
        // and one second is enough to arrive.
        Find<RigidBody>("Stone").SetVelocity({0, 0, -rock.speed});
        RunFor(1);
        EXPECT_EQ(SpyAt("Spy").Aliving(), !rock.falls);
    }
}

TEST_F(EnemiesTest, AGuardTurnsAtEachEndOfHisBeatUntilHeFalls) {
    PlayWith(R"("BaseStage": {})", R"(
        "Guard": { "template": "templates/enemies/WalkingSpy", "position": [-0.5, 0, -3],
                   "overrides": { "Post": { "WalkingSpyPoint": { "isLeft": true, "hasHelmet": true } } } })");
    SceneObject& body = SpyAt("Guard").Owner();
    // The beat reaches one unit to each side of x = -0.5, so he turns at -1.5, 0.5 and -1.5 again.
    // For side -1 the wait ends once Forward().x exceeds 0.99, when he has turned to face right at
    // the left end.
    for (const float side : {-1.f, 1.f, -1.f}) {
        ASSERT_TRUE(RunUntil([&] { return body.Forward().x * side < -0.99f; }));
        EXPECT_NEAR(body.Position().x, -0.5f + side, 0.05f);
    }

    SpyAt("Guard").Burn();
    const float fellAt = body.Position().x;
    RunFor(1);
    EXPECT_NEAR(body.Position().x, fellAt, 0.01f);
}

TEST_F(EnemiesTest, ASniperShootsEvenAfterTheClearButOnlyOnce) {
    PlayWith(R"("BaseStage": {})", R"(
        "Sniper": { "template": "templates/enemies/Sniper", "position": [-2, 0, -3] },
        "Cover": { "template": "templates/scenery/Wall", "position": [0, 0, -2] })");
    // The wall blocks the shot during this second. The assertion below makes sure that the clear
    // came before the shot.
    RunFor(1);
    CurrentStage()->Rescued();
    ASSERT_TRUE(CurrentStage()->IsLevelClear());

    Destroy(Find("Cover"));
    Step();
    EXPECT_TRUE(CurrentStage()->IsFailed());
    EXPECT_FALSE(Find("Sniper").GetComponentBelow<Sniper>()->IsAiming());
}

TEST_F(EnemiesTest, EveryKindOfSpyActsEveryState) {
    // Each fragment stops just after an open brace or a comma, because the format string goes on
    // with "hasHelmet" and closes the braces.
    for (const std::string_view point : {R"("SpyPoint": {)", R"("SniperPoint": { "aimType": "Rescued",)",
                                         R"("WalkingSpyPoint": { "p1": "Person", "p2": "Spy",)"}) {
        for (const std::string_view style : {"Forward", "Under"}) {
            PlayWith(R"("BaseStage": {})",
                     fmt::format(R"("Spy": {{ "position": [-2, 0, -3], {} "hasHelmet": true, "shootStyle": "{}" }} }})",
                                 point, style));
            Spy& spy = SpyAt("Spy");
            spy.Shoot();
            for (const int dance : {0, 1, 2}) {
                spy.PlayDance(dance);
            }
            spy.BeDrowning();
            spy.CatchCallback(*spy.GetComponentBelow<ConnectPoint>());
            spy.ReleseCallback();
            // Being caught and released after drowning must not replace the sinking animation.
            EXPECT_EQ(spy.GetComponentBelow<Animator>()->State(), "sinking");
            spy.EmergeFromWater();
            spy.Knockdown(false);
            RunFor(1);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << point;
        }
    }
}

} // namespace
