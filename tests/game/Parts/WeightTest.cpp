/*
 * Checks when hanging rocks are held still and when they are loose, how far a weight must rise to
 * free the person under it, and when a deadly weight loses the stage. A held rock is a kinematic
 * body, so the tests read IsKinematic before, during and after a drag. Drags are played from JSON
 * scripts, and subscribers to the stage's hang and release actions act or look at the exact moment
 * of a grab or a release. The timing of quick successive grabs is essential: a pause between them
 * would test something else.
 */
#include "game/Parts/Rocks/Weight.h"

#include "engine/physics/Colliders.h"
#include "framework/Spawner/ObjectPutter.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Connectors/ConnectPoint.h"
#include "sdk/User/UserDataManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace {

/// Longer than anybody takes to get up and report their rescue.
constexpr double GetUpSeconds = 3;

// One case: how far the rock is lifted at the moment of the grab, and whether the stage is clear
// at the end of the hold and again after letting go.
struct Lift {
    float rise;
    bool clearsWhileHeld;
    bool clearsOnceLetGo;
};

class WeightLiftTest : public GameTest, public testing::WithParamInterface<Lift> {};

TEST_P(WeightLiftTest, TheRockMustRiseFurtherWhileThePlayerHoldsSomething) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Weight": {"template": "templates/parts/Weight", "position": [-1, 0, -3]},
        "Scissors": {"template": "templates/parts/Cutter", "position": [1.5, 0, -2.7]}}})");
    // Subscribed before the drag so that the rock jumps at the grab itself. The scissors are
    // merely something to hold; they do not touch the weight.
    CurrentStage()->onHangAction.Subscribe([] {
        Find("Rock").SetPosition(Find("Rock").Position() + Vec3{0, 0, GetParam().rise});
    });

    // The hold lasts as long as getting up takes, so a stage that is not clear afterwards means
    // too small a rise and not too short a wait.
    Play(fmt::format(R"([{{"drag": "Scissors", "to": [1.5, 0], "hold": {}}}])", GetUpSeconds));
    EXPECT_EQ(CurrentStage()->IsLevelClear(), GetParam().clearsWhileHeld);
    RunFor(GetUpSeconds);
    EXPECT_EQ(CurrentStage()->IsLevelClear(), GetParam().clearsOnceLetGo);
}

// The three rises lie around two limits: one between 0.68 and 0.72 that counts with nothing in
// hand, and a higher one between 0.72 and 0.77 that counts during a hold. At 0.72 the person is
// thus freed by letting go alone.
INSTANTIATE_TEST_SUITE_P(Rises, WeightLiftTest,
                         testing::Values(Lift{0.68f, false, false}, Lift{0.72f, false, true}, Lift{0.77f, true, true}));

using WeightTest = GameTest;

TEST_F(WeightTest, ItsRockIsLooseOnlyWhileBothEndsOfTheChainAreInHoles) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Weight": {"template": "templates/parts/Weight", "position": [0, 0, -3]},
        "Hanger": {"template": "templates/parts/WallHole", "position": [0, 0, 0.5]},
        "Rope": {"template": "templates/parts/RingChain", "overrides": {"Head": {"position": [0, 0, 0.5]},
            "Middle": {"position": [1, 0, -0.5]}, "Tail": {"position": [0, 0, -1.55]}}}}})");
    RunFor(1);
    // The head starts in the hanger and the tail at the weight, so after a second both ends are in
    // and the chain bears the rock.
    EXPECT_FALSE(Find<RigidBody>("Rock").IsKinematic());

    Play(R"([{"drag": "Rope/Head", "to": [1.5, 3.5], "hold": 1}])");
    EXPECT_TRUE(Find<RigidBody>("Rock").IsKinematic());
    // Pulling out the other end must not let the rock drop or carry it along: it is held again at
    // its place.
    EXPECT_THAT(Find("Rock").Position(), IsNear({0, 0, -2.45f}, 0.05f));
}

TEST_F(WeightTest, ADragHoldsALooseRockStillButLetsGoOfNoRockThatItDidNotHold) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Weight": {"template": "templates/parts/BreakableWeight", "position": [-1.5, 0, -3]},
        "Loose": {"template": "templates/parts/Boulder", "position": [0.5, 0, -2.45], "Rock": {}},
        "Scissors": {"template": "templates/parts/Cutter", "position": [2, 0, -2.7]}}})");
    RunFor(1);
    const RigidBody& held = Find<RigidBody>("Rock");
    const RigidBody& loose = Find<RigidBody>("Loose");
    // The two rocks start out differently, which lets the loop tell a rock that the drag held from
    // one that was held anyway.
    ASSERT_TRUE(held.IsKinematic());
    ASSERT_FALSE(loose.IsKinematic());

    bool wasLooseHeld = false;
    // Looked at during the release, because the rock is let go soon after and a check behind Play
    // might come too late.
    CurrentStage()->onReleaseAction.Subscribe([&] { wasLooseHeld = loose.IsKinematic(); });
    for (const int drag : {1, 2}) {
        Play(R"([{"drag": "Scissors", "to": [2, 0], "hold": 0.5}])");
        // std::exchange also resets the flag, so the second drag cannot pass on what the first one
        // saw.
        EXPECT_TRUE(std::exchange(wasLooseHeld, false)) << "drag " << drag;
        RunFor(0.5);
        EXPECT_FALSE(loose.IsKinematic()) << "after drag " << drag;
        // Letting go may free just what the drag itself held. If it freed every rock, the weight's
        // own rock would come loose here.
        EXPECT_TRUE(held.IsKinematic()) << "after drag " << drag;
    }
}

TEST_F(WeightTest, AQuickSecondGrabKeepsHoldingTheRockAndPullingEitherEndOfTheChainLeavesTheLiftedRockHeld) {
    // The chain's head is in the lift goal's hole, and its tail in the hanger.
    for (const std::string_view end : {"Head", "Tail"}) {
        PlayStage(R"({"BaseStage": {}, "children": {
            "Weight": {"template": "templates/parts/BreakableWeight", "position": [-1.5, 0, -3]},
            "Hanger": {"template": "templates/parts/WallHole", "position": [-1.5, 0, 0.5]},
            "Rope": {"template": "templates/parts/Chain", "overrides": {"Head": {"position": [-1.5, 0, -1.55]},
                "Middle": {"position": [-0.5, 0, -0.5]}, "Tail": {"position": [-1.5, 0, 0.5]}}},
            "Pile": {"children": {"Loose": {"template": "templates/parts/Boulder", "position": [0.5, 0, -2.45], "Rock": {}}}},
            "Scissors": {"template": "templates/parts/Cutter", "position": [2, 0, -2.7]}}})");
        RunFor(1);
        const RigidBody& lifted = Find<RigidBody>("Rock");
        const RigidBody& loose = Find<RigidBody>("Loose");
        ASSERT_FALSE(lifted.IsKinematic()) << end;
        ASSERT_FALSE(loose.IsKinematic()) << end;

        // A hold of 0.1 seconds, with the next grab straight after it, so that the second drag
        // begins while the rocks are still held from the first.
        Play(R"([{"drag": "Scissors", "to": [2, 0], "hold": 0.1}])");
        // Subscribed after the first drag, so the flag tells of the second release alone.
        bool wasLooseHeld = false;
        CurrentStage()->onReleaseAction.Subscribe([&] { wasLooseHeld = loose.IsKinematic(); });
        // At once, before the first drag lets go of the rocks, the second one pulls an end of the chain out.
        Play(fmt::format(R"([{{"drag": "Rope/{}", "to": [1, 1], "hold": 0.5}}])", end));
        // Exactly the pulled end must be out. With "Head" the goal's hole has to be empty and the
        // hanger full, with "Tail" the other way round.
        ASSERT_NE(Find<ConnectPoint>("Hole").Connecting(), end == "Head") << end;
        ASSERT_NE(Find<ConnectPoint>("Hanger").Connecting(), end == "Tail") << end;
        EXPECT_TRUE(wasLooseHeld) << end;
        RunFor(0.5);
        // The loose boulder is free again although two grabs overlapped on it, while the lifted
        // rock, which was loose before, stays held because its chain has lost an end.
        EXPECT_FALSE(loose.IsKinematic()) << end;
        EXPECT_TRUE(lifted.IsKinematic()) << end;
    }
}

TEST_F(WeightTest, ARockWhosePlugLeavesWhileADragHoldsItIsHeldAgainByTheNextQuickGrab) {
    // The plug comes out during the first drag (as a bomb or a claw takes it out), or the second grab pulls it.
    for (const bool isPulled : {false, true}) {
        PlayStage(R"({"BaseStage": {}, "children": {
            "Boulder": {"template": "templates/parts/HangingRock", "position": [-1.5, 0, -2.45]},
            "Hanger": {"template": "templates/parts/WallHole", "position": [-1.5, 0, 0.5]},
            "Rope": {"template": "templates/parts/RingChain", "overrides": {
                "Head": {"position": [-1.5, 0, -1.65], "ChainTip": {"vacuumeSpeed": 0}},
                "Middle": {"position": [-0.5, 0, -0.5]}, "Tail": {"position": [-1.5, 0, 0.5]}}},
            "Scissors": {"template": "templates/parts/Cutter", "position": [2, 0, -2.7]}}})");
        RunFor(1);
        const RigidBody& rock = Find<RigidBody>("Rock");
        ASSERT_FALSE(rock.IsKinematic()) << isPulled;
        ASSERT_TRUE(Find<ConnectPoint>("Hole").Connecting()) << isPulled;

        if (!isPulled) {
            // Unplugs the rock inside the grab, so its connection goes while the drag is in
            // progress. In the other case the plug stays in until the second drag pulls it.
            CurrentStage()->onHangAction.Subscribe([] { Find<ConnectPoint>("Hole").DisConnectMyself(); });
        }
        Play(R"([{"drag": "Scissors", "to": [2, -2.5], "hold": 0.1}])");
        bool wasHeld = false;
        // Rock and flag are captured by reference, so the value is the rock's state at the second
        // release and not at the time of subscribing.
        CurrentStage()->onReleaseAction.Subscribe([&] { wasHeld = rock.IsKinematic(); });
        Play(isPulled ? R"([{"drag": "Rope/Head", "to": [-1.5, -1.45], "hold": 0.1}])"
                      : R"([{"drag": "Scissors", "to": [2, -2.5], "hold": 0.1}])");
        ASSERT_FALSE(Find<ConnectPoint>("Hole").Connecting()) << isPulled;
        // Held during the second grab in both cases, even though the plug that bore the rock is
        // gone, and free again once the drag has let go.
        EXPECT_TRUE(wasHeld) << isPulled;
        RunFor(0.5);
        EXPECT_FALSE(rock.IsKinematic()) << isPulled;
    }
}

TEST_F(WeightTest, ADeadlyWeightLosesTheStageOnlyBeforeTheClear) {
    for (const bool isCleared : {false, true}) {
        PlayStage(R"({"BaseStage": {"humanCount": 1}, "children": {
            "Spikes": {"template": "templates/parts/DeadlyWeight", "position": [1.5, 0, -2.45]},
            "Zone": {"template": "templates/parts/DangerZone", "position": [-1, 0, -3]}}})");
        if (isCleared) {
            // With a humanCount of 1 this clears the stage, so the weight then falls into the zone
            // of a stage already won.
            CurrentStage()->Rescued();
        }
        // Moved to straight above the zone at x = -1, from where it falls; 2 seconds cover the
        // fall and the delay of the panel.
        Find("Spikes").SetPosition({-1, 0, 0});
        RunFor(2);
        EXPECT_EQ(CurrentStage()->IsFailed(), !isCleared);
        EXPECT_EQ(IsShown(PanelType::Continue), !isCleared);
    }
}

TEST_F(WeightTest, ADeadlyWeightLosesTheStageButKillsNobodyAndNothingThatFollowsChangesTheOneFailure) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Spikes": {"template": "templates/parts/DeadlyWeight", "position": [1.5, 0, -2.45]},
        "Person": {"template": "templates/people/Person", "position": [-1, 0, -3], "HumanPoint": {"rescueSituation": "Targeted"}},
        "Other": {"template": "templates/people/Person", "position": [0.3, 0, -3], "HumanPoint": {"rescueSituation": "Targeted"}},
        "Zone": {"template": "templates/parts/DangerZone", "position": [-1, 0, -3], "children": {
            "Stopper": {"template": "templates/parts/Stopper", "position": [0, 0, 5]},
            "Motor": {"template": "templates/gears/SmallMotor", "position": [2.5, 0, 5]}}}}})");
    const auto person = Find<HumanPoint>("Person").MyHuman();
    const auto other = Find<HumanPoint>("Other").MyHuman();
    // Taken while the person is unharmed, to compare with afterwards: an unchanged collider shows
    // that they were not laid down.
    const Vec3 standing = person->GetComponent<BoxCollider>()->Size();
    RunFor(1);
    // The gear has to be turning at first, or finding it at rest after the failure would show
    // nothing.
    ASSERT_GT(std::abs(Find<RigidBody>("Gear").AngularVelocity().y), 1);

    Find("Spikes").SetPosition({-1, 0, 0});
    ASSERT_TRUE(RunUntil([] { return IsShown(PanelType::Continue); }));
    EXPECT_TRUE(CurrentStage()->IsFailed());
    EXPECT_TRUE(Velmora::ObjectPutter::Instance().HasSpawner(Velmora::ObjectType::BloodEffect));
    // With its trigger off, the zone cannot report the same weight again.
    EXPECT_FALSE(Find<Collider>("Trigger").IsEnabled());
    RunFor(1);
    EXPECT_LT(std::abs(Find<RigidBody>("Gear").AngularVelocity().y), 0.05f);
    EXPECT_FALSE(person->IsDead());
    EXPECT_EQ(person->GetComponent<BoxCollider>()->Size(), standing);

    // A death and enough rescues for both people come after the failure. The panel must stay, and
    // the game must be counted once and not again for each event.
    other->BeStung();
    CurrentStage()->Rescued();
    CurrentStage()->Rescued();
    RunFor(2);
    EXPECT_TRUE(IsShown(PanelType::Continue));
    EXPECT_EQ(Zandrix::User::UserDataManager::Instance().GetTotalGames(), 1);
}

} // namespace
