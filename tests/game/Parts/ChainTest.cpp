/*
 * Checks how chains are cut, laid over a pulley and hooked together. The cutting test reads the
 * result from the joints of the links through Gaps, and the pulley test from where the two ends
 * come to rest. The last test joins a ring chain and a claw chain by dragging and watches each
 * side's own connected state, because the two do not let go at the same time.
 */
#include "game/Parts/Chains/Chain.h"

#include "tests/support/GameTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

using ChainTest = GameTest;

/// The places in the chain at which it is parted.
std::vector<int> Gaps(const Chain& chain) {
    // A link is listed when its joint has no body on the other side, so a whole chain gives an
    // empty list.
    std::vector<int> gaps;
    for (int index = 0; index < std::ssize(chain.Links()); ++index) {
        if (!chain.Links()[index]->GetComponent<Joint>()->ConnectedBody()) {
            gaps.push_back(index);
        }
    }
    return gaps;
}

TEST_F(ChainTest, ItPartsWhereItIsFirstCutAndNeverAgain) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Left": {"template": "templates/parts/WallHole", "position": [-1, 0, 0]},
        "Right": {"template": "templates/parts/WallHole", "position": [1, 0, 0]},
        "Rope": {"template": "templates/parts/Chain"}}})");
    Chain& chain = Find<Chain>("Rope");
    ASSERT_EQ(chain.Links().size(), 10u);

    // Both cuts aim at the place of an existing link. The second must do nothing because the chain
    // is parted already, so 3 stays the sole gap.
    chain.Cut(chain.Links()[3]->Position());
    chain.Cut(chain.Links()[7]->Position());
    EXPECT_THAT(Gaps(chain), testing::ElementsAre(3));
}

TEST_F(ChainTest, ItIsLaidOverAPulleyWhicheverSideItsHeadIsOn) {
    // Head and tail swap sides between the passes. Both ends must still be where they began after
    // 2 seconds, so a chain that slides off the pulley fails.
    for (const float side : {-0.375f, 0.375f}) {
        PlayStage(fmt::format(R"({{"BaseStage": {{}}, "children": {{
            "Pulley": {{"template": "templates/parts/Pulley"}},
            "Rope": {{"template": "templates/parts/Chain", "Chain": {{"middlePoint": "Pulley"}}, "overrides": {{
                "Head": {{"position": [{0}, 0, -2]}}, "Tail": {{"position": [{1}, 0, -2]}}}}}}}}}})",
                              side, -side));
        RunFor(2);
        EXPECT_THAT(Find<Chain>("Rope").Head().Owner().Position(), IsNear({side, 0, -2}, 0.15f));
        EXPECT_THAT(Find<Chain>("Rope").Tail().Owner().Position(), IsNear({-side, 0, -2}, 0.15f));
    }
}

TEST_F(ChainTest, AClawPulledOffARingFreesItAMomentLaterAndCanTakeItAgain) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Left": {"template": "templates/parts/WallHole", "position": [-0.7, 0, 2]},
        "Right": {"template": "templates/parts/WallHole", "position": [0.7, 0, 2]},
        "Ring": {"template": "templates/parts/RingChain", "overrides": {"Head": {"position": [-0.7, 0, 0]},
            "Middle": {"position": [-0.7, 0, 1]}, "Tail": {"position": [-0.7, 0, 2]}}},
        "Claw": {"template": "templates/parts/ClawChain", "overrides": {"Head": {"position": [0.7, 0, 0]},
            "Middle": {"position": [0.7, 0, 1]}, "Tail": {"position": [0.7, 0, 2]}}}}})");
    Chain& ring = Find<Chain>("Ring");
    Chain& claw = Find<Chain>("Claw");
    // The first pass brings the claw to the ring, the second the ring to the claw. The second also
    // shows that the two can join again after a release.
    for (const auto* script : {R"([{"drag": "Claw/Head", "to": "Ring/Head"}, {"wait": 2}])",
                               R"([{"drag": "Ring/Head", "to": "Claw/Head"}, {"wait": 2}])"}) {
        Play(script);
        EXPECT_TRUE(ring.IsConnected() && claw.IsConnected());

        // A quick pull of 0.2 seconds. The claw must be free right after it, while the ring still
        // counts as connected and lets go at some point in the next 5 seconds.
        Play(R"([{"drag": "Claw/Head", "to": [1.2, 0.2], "seconds": 0.2, "hold": 0.1}])");
        EXPECT_FALSE(claw.IsConnected());
        EXPECT_TRUE(ring.IsConnected());
        RunFor(5);
        EXPECT_FALSE(ring.IsConnected());
    }
}

} // namespace
