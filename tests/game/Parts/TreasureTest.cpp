/*
 * Throws a ball or a plug at chests, coins, pegs and a pinata, and checks what each pays and
 * whether it counts as a rescue. Throw makes the hit, PickedUp reads the stage's earnings without
 * the base pay, and Collect takes them through the clear screen and starts the next level. Many
 * tests share the Hoard stage, whose amounts recur in the sums: 200 for the chest, 3 for the coin
 * and 2 for each of two knocks on the peg. Delays matter throughout, because a rescue may follow
 * its cause by about a second.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/Treasure/ChestBox.h"
#include "tests/game/GameFlowTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

// The stage's earnings include this from the start, so it is taken off to see what was picked up,
// and added again for what the clear screen shows.
constexpr int BasePay = 30;

/// One of each kind of treasure, far apart, and things to throw at them.
constexpr std::string_view Hoard = R"({"BonusStage": {}, "PegManager": {}, "CoinOwner": {}, "children": {
    "Chest": {"template": "templates/treasure/SilverChest", "position": [-2, 0, -2.65]},
    "Peg": {"template": "templates/treasure/Peg", "position": [0, 0, -1], "Peg": {"helth": 2}},
    "CoinStick": {"template": "templates/treasure/CoinStick", "position": [2, 0, -1], "overrides": {"Coin": {"name": "Doubloon"}}},
    "Maker": {"template": "templates/machines/BallMaker", "BallMaker": {"observer": "Dynamo/Gear"}},
    "Dynamo": {"template": "templates/machines/Dynamo", "position": [2, 0, 3]},
    "Pinata": {"template": "templates/treasure/Pinata", "position": [-1, 0, 3.5],
               "overrides": {"Donkey": {"Pinata": {"ballMaker": "Maker", "helth": 2}}}},
    "Plug": {"position": [1, 0, 1], "layer": "Gimmick", "SphereCollider": {"radius": 0.2},
             "RigidBody": {"useGravity": false, "constraints": "Planar"}},
    "Ball": {"position": [2, 0, 1], "SphereCollider": {"radius": 0.2}, "ColorBall": {},
             "RigidBody": {"useGravity": false, "constraints": "Planar"}}}})";

class TreasureTest : public GameFlowTest {
protected:
    /// Drops the tables of bare stages, which would win over `setup.stages`.
    TreasureTest() { setup.assets.clear(); }

    /// Drops it on the target from `height` above, and puts it back a moment later.
    void Throw(std::string_view thing, std::string_view target, float height = 0.9f) {
        // At speed 6 for 0.15 seconds the thing covers 0.9, the default height, so it just gets to
        // the target's centre if nothing stops it. A smaller height means an earlier touch and a
        // longer push.
        RigidBody& body = Find<RigidBody>(thing);
        const Vec3 home = body.Position();
        const Vec3 aim = Find(target).Position();
        body.Owner().SetPosition({aim.x, 0, aim.z + height});
        body.SetVelocity({0, 0, -6});
        RunFor(0.15);
        // Taken home so that it does not stay on the target and hit it again. Its speed has to be
        // cleared too: without gravity or a stop it would drift away from home.
        body.Owner().SetPosition(home);
        body.SetVelocity(Vec3{0});
        RunFor(0.05);
    }

    static int PickedUp() { return CurrentStage()->EarnCoinAmount() - BasePay; }

    /// Takes the coins of the level-clear screen, and gives what it showed.
    int Collect() {
        // EXPECT rather than ASSERT, because ASSERT returns no value and cannot be used in a
        // function that gives an int.
        EXPECT_TRUE(RunUntil([] { return CanTap("NextButton"); }));
        // std::stoi accepts the leading plus sign, so "+130" reads as 130; a label without a
        // number would throw.
        const int shown = std::stoi(TextOf("NextButton"));
        TapOn("NextButton");
        Start();
        return shown;
    }
};

TEST_F(TreasureTest, EachKindPaysOnceAndAllOfItReachesTheWallet) {
    PlayStage(Hoard);
    for (const std::string_view target : {"Box", "Doubloon"}) {
        Throw("Ball", target);
    }
    Throw("Plug", "Donkey");
    EXPECT_EQ(PickedUp(), 0) << "only a connected plug knocks, and only a ball beats";

    // One throw more than each can pay for: the chest pays 200 once, the coin 3 once, and the peg,
    // with a helth of 2, pays 2 for each of its first two knocks. That makes 207.
    for (const std::string_view target : {"Box", "Box", "Doubloon", "Doubloon", "Peg", "Peg", "Peg"}) {
        Throw("Plug", target);
    }
    const int knocked = 200 + 3 + 2 * 2;
    EXPECT_EQ(PickedUp(), knocked);
    RunFor(2);
    EXPECT_TRUE(CurrentStage()->IsPlayable()) << "a knock is no rescue";

    // The pinata has a helth of 2, so the third blow lands after the burst. A throw lasts 0.2
    // seconds, which leaves the stage playable at the check, well inside the second before the
    // rescue.
    for (int blow = 0; blow < 3; ++blow) {
        Throw("Ball", "Donkey");
    }
    const int prize = PickedUp() - knocked;
    EXPECT_THAT(prize, testing::AllOf(testing::Ge(200), testing::Lt(300)));
    EXPECT_TRUE(CurrentStage()->IsPlayable()) << "the rescue comes a second after the burst";

    // Collect waits for the button, so the pinata's delayed rescue is what clears the stage here.
    EXPECT_EQ(Collect(), BasePay + knocked + prize);
    EXPECT_EQ(Coins(), BasePay + knocked + prize);
}

TEST_F(TreasureTest, CoinsThatComeInJustAfterTheClearCountOnceAndNotAgainInTheNextLevel) {
    PlayStage(Hoard);
    Throw("Plug", "Peg");
    CurrentStage()->Rescued();
    for (const std::string_view target : {"Peg", "Doubloon", "Box"}) {
        // These land within 0.6 seconds after the clear, while the coins still count towards this
        // level. With the knock before it, the peg gives 2 + 2, and the total is 30 + 4 + 3 + 200
        // = 237.
        Throw("Plug", target);
    }
    const int total = BasePay + 2 + 2 + 3 + 200;
    EXPECT_EQ(Collect(), total);

    CurrentStage()->Rescued();
    // The next level shows 30 alone; anything carried over from the 237 would show here or make
    // the wallet exceed 267.
    EXPECT_EQ(Collect(), BasePay);
    EXPECT_EQ(Coins(), total + BasePay);
}

TEST_F(TreasureTest, ARetryTakesBackWhatWasPickedUp) {
    WriteAsset("stages/hoard", Hoard);
    setup.stages = {"hoard", "hoard"};
    Launch();
    Start();
    for (const std::string_view target : {"Peg", "Doubloon", "Box"}) {
        Throw("Plug", target);
    }
    Throw("Ball", "Donkey");
    // The second blow bursts the pinata and starts its delayed rescue, and the retry follows at
    // once. The 3 seconds after it outlast that delay, so a rescue left pending would have cleared
    // the new try.
    Throw("Ball", "Donkey");
    ThisGameManager::GetInstance().Retry();
    RunFor(3);
    EXPECT_TRUE(CurrentStage()->IsPlayable()) << "the burst pinata of the first try rescues nobody";

    CurrentStage()->Rescued();
    RunFor(3);
    Win();
    // Twice the base pay and nothing else: the 2 + 3 + 200 and the pinata's prize from the first
    // try are gone from both screen and wallet.
    EXPECT_EQ(Collect(), 2 * BasePay);
    EXPECT_EQ(Coins(), 2 * BasePay);
}

TEST_F(TreasureTest, APinataPaysTheSamePrizeAfterARetryAsOnTheFirstTry) {
    PlayStage(Hoard);
    // Measures the gain as a difference, so it does not matter what the stage had earned before.
    const auto beat = [this] {
        const int before = PickedUp();
        for (int blow = 0; blow < 3; ++blow) {
            Throw("Ball", "Donkey");
        }
        return PickedUp() - before;
    };
    const int first = beat();
    ThisGameManager::GetInstance().Retry();
    RunFor(1);
    EXPECT_EQ(beat(), first);
}

TEST_F(TreasureTest, OnlyTheChestsOwnExitFromItsCageOpensItAndOnlyOnce) {
    PlayStage(R"({"BonusStage": {"humanCount": 2}, "children": {
        "Cage": {"template": "templates/treasure/TallChestCage", "position": [0, 0, -3]},
        "Chest": {"template": "templates/treasure/Chest", "position": [0, 0, -2.65]},
        "Ball": {"position": [2, 0, 1], "SphereCollider": {"radius": 0.2},
                 "RigidBody": {"useGravity": false, "constraints": "Planar"}}}})");
    Throw("Ball", "Box");
    EXPECT_FALSE(Find<ChestBox>("Box").Opened());

    // The first round opens the chest; the second sends it up again and hits it with the ball. The
    // amount has to stay at 300 and the stage playable, so neither the pay nor the rescue may come
    // twice.
    for (int exit = 0; exit < 2; ++exit) {
        Find<RigidBody>("Box").SetVelocity({0, 0, 8});
        ASSERT_TRUE(RunUntil([] { return Find("Box").Position().z > -0.5f; }));
        RunFor(2);
        Throw("Ball", "Box");
        EXPECT_EQ(PickedUp(), 300);
        EXPECT_TRUE(CurrentStage()->IsPlayable());
    }
    CurrentStage()->Rescued();
    EXPECT_TRUE(CurrentStage()->IsLevelClear()) << "the chest was one of the two rescues";
}

TEST_F(TreasureTest, AChestThatWinsAPlainStageIsCountedOnTheClearScreen) {
    // A format string, hence the doubled braces; the single pair takes the opener. With a
    // humanCount of 1, one rescue is enough to clear the stage.
    constexpr std::string_view Stage = R"({{"BaseStage": {{"humanCount": 1}}, "children": {{
        "Chest": {{"template": "templates/treasure/CopperChest", "position": [0, 0, -2.65], "overrides": {{"Hole": null}}}},
        "Opener": {}}}}})";
    for (
        const std::string_view opener : {
            R"({"template": "templates/fire/Bomb", "position": [0, 0, 3], "overrides": {"Ball": {"RigidBody": {"drag": 4}}}})",
            R"({"template": "templates/people/Person", "position": [0, 0, 3], "HumanPoint": {"rescueSituation": "Air"}})",
        }) {
        SCOPED_TRACE(opener);
        WriteAsset("stages/chest", fmt::format(Stage, opener));
        setup.stages = {"chest"};
        Launch();
        ASSERT_TRUE(RunUntil([] { return CanTap("NextButton"); }));
        // 30 for the level and 100 for the chest, so the chest's coins must be in before the
        // screen counts them.
        EXPECT_EQ(TextOf("NextButton"), "+130");
    }
}

TEST_F(TreasureTest, TheFirstPersonOnTheRugOpensTheChestAMomentLaterAndTheSecondIsNotRescued) {
    PlayStage(R"({"BonusStage": {}, "children": {
        "Chest": {"template": "templates/treasure/Chest", "position": [2, 0, -2.65]},
        "Rug": {"template": "templates/treasure/ChestSpot", "position": [0, 0, -3], "active": false,
                "ChestBoxTrigger": {"targetBox": "Box"}},
        "First": {"template": "templates/people/Person", "position": [-0.3, 0, -3], "HumanPoint": {"rescueSituation": "Cheering"}},
        "Second": {"template": "templates/people/Person", "position": [0.3, 0, -3], "HumanPoint": {"rescueSituation": "Cheering"}}}})");
    // The rug starts inactive so that the wait is timed from here: nothing is paid after 0.7
    // seconds, and the 300 are there by 1.7.
    CurrentStage()->Owner().FindChild("Rug")->SetActive(true);
    RunFor(0.7);
    EXPECT_EQ(PickedUp(), 0);
    RunFor(1);
    EXPECT_EQ(PickedUp(), 300);
    // If the second person were rescued as well, the stage would already be clear; instead it
    // takes the one further rescue below.
    EXPECT_TRUE(CurrentStage()->IsPlayable());
    CurrentStage()->Rescued();
    EXPECT_TRUE(CurrentStage()->IsLevelClear());
}

TEST_F(TreasureTest, SomebodyKilledOnTheRugDoesNotGetUpToDanceWhenTheChestOpens) {
    PlayStage(R"({"BonusStage": {}, "children": {
        "Chest": {"template": "templates/treasure/Chest", "position": [2, 0, -2.65]},
        "Rug": {"template": "templates/treasure/ChestSpot", "position": [0, 0, -3], "active": false,
                "ChestBoxTrigger": {"targetBox": "Box"}},
        "Person": {"template": "templates/people/Person", "position": [0, 0, -3], "HumanPoint": {"rescueSituation": "Cheering"}}}})");
    CurrentStage()->Owner().FindChild("Rug")->SetActive(true);
    RunFor(0.3);
    PlayerCharactor& human = *Find<HumanPoint>("Person").MyHuman();
    // Falls inside the wait between stepping on the rug and the opening. The chest still opens and
    // pays by 1.0 seconds, but its celebration must leave the knocked-down person alone.
    human.Knockdown(true);
    RunFor(0.7);
    EXPECT_EQ(PickedUp(), 300);
    for (const auto& animator : human.GetComponentsBelow<Animator>()) {
        EXPECT_THAT(std::string(animator->State()), testing::Not(testing::StartsWith("dance")));
    }
}

TEST_F(TreasureTest, AChestThatOpensLetsGoOfThePlugThatCarriedIt) {
    PlayStage(R"({"BonusStage": {}, "children": {
        "Chest": {"template": "templates/treasure/Chest", "position": [0, 0, -2.65]},
        "Tube": {"template": "templates/launchers/TubeArm", "position": [0, 0, 2]}}})");
    Play(R"([{"drag": "Tube/Hand", "to": "Chest/Hole"}, {"wait": 2}])");
    // Makes sure that the hand really lifted the box from -2.65; otherwise its return to that
    // height below would prove nothing.
    EXPECT_GT(Find("Box").Position().z, -1);
    Find<ChestBox>("Box").DoOpening(false);
    RunFor(2);
    EXPECT_FALSE(Find<Connecter>("Hand").IsConnected());
    EXPECT_THAT(Find("Box").Position(), IsNear({0, 0, -2.65f}, 0.2f));
    EXPECT_FALSE(Find("Box").FindChild("Hole")->IsActive());
}

TEST_F(TreasureTest, AKnockedCoinKeepsItsOffsetFromTheTipAndThenFliesAtTheCamera) {
    PlayStage(Hoard);
    const Vec3 start = Find("Doubloon").Position();
    // Both positions are looked up afresh at each call, since coin and tip move together while the
    // stalk bends.
    const auto offset = [] {
        return Find("Doubloon").Position() - Find("CoinStick").FindChild("Stick/Stalk/Tip")->Position();
    };
    const Vec3 atRest = offset();
    // From 0.3 instead of 0.9 the plug arrives early in the 0.15 seconds, so the coin has time to
    // be pushed down before the check.
    Throw("Plug", "Doubloon", 0.3f);
    EXPECT_LT(Find("Doubloon").Position().z, start.z - 0.08f);
    EXPECT_THAT(offset(), IsNear(atRest, 0.03f));
    RunFor(0.5);
    EXPECT_GT(Find("Doubloon").Position().y, 1);
}

} // namespace
