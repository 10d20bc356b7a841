/*
 * Drags a rod and a link on and off their bumps and checks which ends hold, how far the rod
 * stretches and what the gears do. Bridge sets up the common case of a rod across two gears, and
 * Lift takes hold of it at a chosen x and pulls it up. The bar reports two things apart: that it
 * is connected at all, and that both its ends are.
 */
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Connectors/NeoConnectBar.h"
#include "game/Parts/Gears/Screw.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using Engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BarsTest : public GameTest {
protected:
    /// A rod that has snapped between bumps at x = -1.4 and 1.4. The left gear is fixed, and the right one loose.
    void Bridge() {
        // The bumps sit 0.42 to the right of their gears: -1.82 + 0.42 = -1.4 and 0.98 + 0.42 =
        // 1.4. That is farther apart than the 2.48 of the free rod, so it has to stretch.
        PlayStage(R"({ "BaseStage": {}, "children": {
            "Fixed": { "template": "templates/gears/CrankGear", "position": [-1.82, 0, 0], "BumpOwner": { "Fixing": false } },
            "Loose": { "template": "templates/gears/LooseCrankGear", "position": [0.98, 0, 0] },
            "Rod": { "template": "templates/gears/CouplingRod" } } })");
        ASSERT_TRUE(Rod().IsConnectedAll());
    }

    static NeoConnectBar& Rod() { return Find<NeoConnectBar>("Bar"); }
    static bool Holds(std::string_view end) { return Find<Connecter>(end).IsConnected(); }
    static float Span() { return glm::distance(Find("Left").Position(), Find("Right").Position()); }
    static auto ShownScrews() { return CurrentStage()->GetComponentsBelow<Screw>(); }

    /// Takes hold at `x` on the level rod, and draws it up out of the bumps' reach.
    void Lift(float x) { Play(fmt::format(R"([{{ "drag": [{0}, 0], "to": [{0}, 1.5] }}])", x)); }
};

// One place to take hold of the level rod, and the ends that must still be in afterwards.
struct Grab {
    const char* name;
    float x;
    bool leftHolds;
    bool rightHolds;
};

class BridgedRodTest : public BarsTest, public testing::WithParamInterface<Grab> {};

TEST_P(BridgedRodTest, WhereItIsGrabbedDecidesWhichEndsComeOut) {
    Bridge();
    Lift(GetParam().x);
    EXPECT_EQ(Holds("Left"), GetParam().leftHolds);
    EXPECT_EQ(Holds("Right"), GetParam().rightHolds);
}

// A grab at an end frees that end and one near the middle frees both, but one at 1, between the
// two, frees neither. The names become part of the test names, so they have to be plain letters
// and digits.
INSTANTIATE_TEST_SUITE_P(, BridgedRodTest,
                         testing::Values(Grab{"Middle", 0.3f, false, false}, Grab{"LeftEnd", -1.4f, false, true},
                                         Grab{"RightEnd", 1.4f, true, false}, Grab{"ShortOfAnEnd", 1, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BarsTest, ARodStretchesBetweenItsBumpsAndShrinksBackWhenTheLastEndComesOut) {
    Bridge();
    EXPECT_NEAR(Span(), 2.8f, 0.01f);
    // The ends are 2.8 - 2.48 = 0.32 farther apart than at rest, and a scale of 1.16 fits that
    // spread over a bar 2 long.
    EXPECT_NEAR(Find("Bar").LocalScale().x, 1.16f, 0.01f);

    Lift(1.4f);
    // With one end still held the rod keeps its stretched length; it goes back to 2.48 once the
    // last end is out.
    EXPECT_NEAR(Span(), 2.8f, 0.01f);
    EXPECT_GT(Find("Right").Position().z, 1) << "the free end swings about the other";

    Play(R"([{ "drag": "Rod/Left", "to": [-1.4, 1.8] }, { "wait": 1 }])");
    ASSERT_FALSE(Rod().IsConnected());
    EXPECT_NEAR(Span(), 2.48f, 0.01f);
    EXPECT_EQ(Find("Bar").LocalScale().x, 1);
    EXPECT_THAT(Find("Bar").Position(), IsNear((Find("Left").Position() + Find("Right").Position()) / 2.f, 0.01f));
}

TEST_F(BarsTest, ALooseGearIsScrewedDownWithTheSameScrewEachTime) {
    Bridge();
    ASSERT_EQ(ShownScrews().size(), 1U) << "the gear on an axle gets none";
    const auto screw = ShownScrews().front();
    EXPECT_THAT(screw->Owner().Position(), IsNear({0.98f, 0.1f, 0}));
    // The grip is 0.6 below the gear's centre, away from the rod. While the screw is in, this pull
    // must not move the gear.
    Play(R"([{ "drag": [0.98, -0.6], "to": [0.98, -2] }])");
    EXPECT_THAT(Find("Loose").Position(), IsNear({0.98f, 0, 0}));

    Lift(1.4f);
    RunFor(1);
    EXPECT_FALSE(screw->Owner().IsActive());

    Play(R"([{ "drag": "Rod/Right", "to": "Loose/Bump" }, { "wait": 1 }])");
    ASSERT_TRUE(Rod().IsConnectedAll());
    // The very same screw must come back, not a second one beside it.
    EXPECT_THAT(ShownScrews(), ElementsAre(screw));

    // A grab in the middle takes both ends out, so the gear is loose and follows the same pull
    // that failed before.
    Lift(0);
    Play(R"([{ "drag": [0.98, -0.6], "to": [0.98, -2] }])");
    EXPECT_LT(Find("Loose").Position().z, -1);
}

TEST_F(BarsTest, AHoleWithNoOwnerRefusesARodAndIsNamed) {
    // The free rod reaches 2.48 / 2 = 1.24 to either side, so lifting it straight up to 1.5
    // carries its right end past this hole at 1.
    PlayStage(R"({ "BaseStage": {}, "children": {
        "Orphan": { "template": "templates/gears/Bump", "position": [1.24, 0.36, 1] },
        "Rod": { "template": "templates/gears/CouplingRod" } } })");
    Lift(0);
    EXPECT_FALSE(Rod().IsConnected());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Orphan")));
}

TEST_F(BarsTest, ALinkGrabbedInTheMiddleLeavesBothItsBumps) {
    // The bumps stand 1.24 to either side of the link's middle, so both ends are in from the
    // start, without a drag.
    PlayStage(R"({ "BaseStage": {}, "children": {
        "One": { "template": "templates/gears/Bump", "position": [-1.24, 0.36, 0] },
        "Other": { "template": "templates/gears/Bump", "position": [1.24, 0.36, 0] },
        "Link": { "template": "templates/gears/Link" } } })");
    ASSERT_TRUE(Holds("Left") && Holds("Right"));
    Lift(0);
    EXPECT_FALSE(Holds("Left") || Holds("Right"));
    EXPECT_GT(Find("Bar").Position().z, 1);
}

} // namespace
