/*
 * Drains a pool through corks and a pump, and checks where the water stops, what a pulled cork
 * pays and what a life belt can carry. PlayPool wraps the given parts in a stage with a pool,
 * PullCork and Spin set the drains going, and Level reads the height of the surface. In these
 * checks the water comes to rest 0.19 below the mouth that drains it.
 */
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Water/Cork.h"
#include "game/Parts/Water/InholeEffect.h"
#include "game/Parts/Water/LifeBelt.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

class WaterTest : public GameTest {
protected:
    /// A pool as wide as the stage with its surface at 2, and the parts in it.
    void PlayPool(std::string_view drains, std::string_view parts) {
        // The parts fill the first gap and the drains the second, the reverse of the parameter
        // order. The pool lies at -3 and the water 5 above it, which puts the surface at 2.
        PlayStage(fmt::format(R"({{"BaseStage": {{"humanCount": 1}}, "children": {{ {},
            "Pool": {{"template": "templates/water/Pool", "position": [0, 0, -3], "scale": [5.5, 1, 1], "overrides": {{
                "Water": {{"position": [0, 0, 5], "WaterPool": {{"suckerList": [{}]}}}}}}}}}}}})",
                              parts, drains));
    }

    /// Their mouths are at 0 and -2.
    void PlayTwoCorks() {
        PlayPool(R"("High/Cork", "Low/Cork")", R"(
            "High": {"template": "templates/water/Drain", "position": [-1, 0, -0.05]},
            "Low": {"template": "templates/water/Drain", "position": [1, 0, -2.05]})");
    }

    void PullCork(std::string_view drain) {
        SceneObject& cork = Find(drain).GetComponentBelow<Cork>()->Owner();
        // Lifting it by 0.3 takes it out of the mouth, and the frame after it lets the drain
        // notice.
        cork.SetPosition(cork.Position() + Vec3{0, 0, 0.3f});
        Step();
    }

    void Spin(float radiansPerSecond, double seconds) {
        // Sets the speed again after each frame, so nothing can slow the wheel, and a speed of 0
        // holds it still. The hook is emptied afterwards, or it would go on driving the wheel in
        // later runs.
        session->afterFrame = [=] { Find<RigidBody>("Wheel").SetAngularVelocity({0, radiansPerSecond, 0}); };
        RunFor(seconds);
        session->afterFrame = {};
    }

    static float Level() { return Find("Water").Position().z; }

    /// One frame's sinking.
    static constexpr float Slack = 0.04f;
};

TEST_F(WaterTest, TheWaterStopsBelowAHighDrainAndGoesOnToALowerOne) {
    PlayTwoCorks();
    PullCork("High");
    RunFor(0.5);
    // Down from 2 to 1 in half a second, so about 2 units a second; two frames of sinking are
    // allowed for the start and the end.
    EXPECT_NEAR(Level(), 1, 2 * Slack);
    EXPECT_NEAR(Find("High").GetComponentBelow<InholeEffect>()->MyScale().x, 1 / 1.5f, 0.05f);
    RunFor(3);
    EXPECT_NEAR(Level(), -0.19f, Slack);
    EXPECT_EQ(Find("High").GetComponentBelow<InholeEffect>()->MyScale().x, 0);

    PullCork("Low");
    RunFor(3);
    EXPECT_NEAR(Level(), -2.19f, Slack);
}

TEST_F(WaterTest, AHigherDrainThatOpensLaterChangesNothing) {
    PlayTwoCorks();
    PullCork("Low");
    PullCork("High");
    RunFor(4);
    EXPECT_NEAR(Level(), -2.19f, Slack);
    // The water is already on its way to the lower mouth, so the higher one does not even get an
    // effect.
    EXPECT_FALSE(Find("High").GetComponentBelow<InholeEffect>());
}

TEST_F(WaterTest, APumpThatStopsLeavesTheWaterWhereItIsAndDrainsAgainWhenRestarted) {
    PlayPool(R"("Pump")", R"("Pump": {"template": "templates/water/Pump", "position": [0, 0, 1.3]})");
    Spin(2, 0.8);
    // Gives the pump time to come to rest before the level is read, because the later comparison
    // is exact.
    Spin(0, 0.5);
    const float stopped = Level();
    EXPECT_LT(stopped, 1.5f);
    EXPECT_GT(stopped, 0);
    Spin(0, 2);
    EXPECT_EQ(Level(), stopped);

    Spin(2, 3);
    EXPECT_NEAR(Level(), -2.69f, Slack);
}

TEST_F(WaterTest, OnlyTheFirstCorkOfADrawPaysAndRescues) {
    PlayStage(R"({"BaseStage": {"humanCount": 2}, "StickOwner": {"corkList": ["Rich/Cork", "Poor/Cork"]}, "children": {
        "Rich": {"template": "templates/water/CoinJar", "position": [-1, 0, -3]},
        "Poor": {"template": "templates/water/CoinJar", "position": [1, 0, -3],
                 "overrides": {"Cork": {"StickCork": {"coinAmount": 7}}}}}})");
    const int before = CurrentStage()->EarnCoinAmount();
    // The two corks belong to one draw: the 7 of the first pulled is paid, and Rich, one frame
    // later, adds neither coins nor a rescue. One more rescue is therefore needed for the count of
    // 2.
    PullCork("Poor");
    PullCork("Rich");
    RunFor(2);
    EXPECT_EQ(CurrentStage()->EarnCoinAmount(), before + 7);
    EXPECT_TRUE(CurrentStage()->IsPlayable());
    CurrentStage()->Rescued();
    EXPECT_TRUE(CurrentStage()->IsLevelClear());
}

TEST_F(WaterTest, ALifeBeltCarriesOnlyTheLoadThatItLists) {
    const auto laden = [](std::string_view name, float x, std::string_view listed) {
        return fmt::format(R"("{}": {{"position": [{}, 0, 2], "children": {{
            "Belt": {{"template": "templates/water/LifeBelt", "LifeBelt": {{"additionalCapacity": [{}]}}}},
            "Load": {{"RigidBody": {{"mass": 5, "constraints": "Planar"}}, "FixedJoint": {{"connectedBody": "Belt"}}}}}}}})",
                           name, x, listed);
    };
    // Both belts bear the same mass of 5 and differ in the list alone. No drains are given, so the
    // surface stays at 2, where the listed one must float.
    PlayPool("", laden("Listed", -1, R"("Load")") + "," + laden("Unlisted", 1, ""));
    RunFor(5);
    EXPECT_NEAR(Find("Listed").FindChild("Belt")->Position().z, 2, 0.15f);
    EXPECT_LT(Find("Unlisted").FindChild("Belt")->Position().z, 0);

    Find("Listed").FindChild("Load")->SetActive(false);
    // Read without a frame in between, so an inactive load has to drop out of the sum at once.
    EXPECT_EQ(Find("Listed").GetComponentBelow<LifeBelt>()->TotalWeight(), 0);
}

} // namespace
