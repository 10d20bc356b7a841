/*
 * Checks that long chains of jointed bodies hold under load, and that the simulation repeats
 * itself exactly. The rigs supply the chain and its drive; Play drives a rig, steps and measures
 * the stretch once per frame, while the other tests step the scene themselves to pull, pin or
 * compare.
 */
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/ChainRig.h"

#include <bit>

using namespace Engine;

namespace {

constexpr float MostStretchPercent = 3;

class ChainPhysicsTest : public PhysicsTest {
protected:
    /// Returns the worst stretch.
    template <class Rig>
    float Play(Rig& rig, int frames) {
        float worst = 0;
        for (int frame = 0; frame < frames; ++frame) {
            rig.Drive();
            Step();
            worst = std::max(worst, rig.StretchPercent());
        }
        return worst;
    }

    /// The bits of every pose after both rigs have been tangled up for 1,000 steps.
    std::string TangledPoses() {
        LiftingRig lifting;
        YankedRig yanked;
        for (int frame = 0; frame < 1000; ++frame) {
            lifting.Drive();
            yanked.Drive();
            Step();
        }
        std::string bits;
        // The order in which the bodies are found is part of the result, so a different order
        // counts as a difference too. Writing the bits instead of decimals lets no rounding hide
        // one.
        for (const auto& body : Scene::Instance().FindComponents<RigidBody>()) {
            for (const float number : {body->Position().x, body->Position().z, body->Rotation().y}) {
                bits += fmt::format("{:08x}", std::bit_cast<std::uint32_t>(number));
            }
        }
        return bits;
    }
};

TEST_F(ChainPhysicsTest, AWheelDrivenAgainstItsCapWindsUpARockAndACapOfZeroHoldsIt) {
    LiftingRig rig;
    const float start = rig.rock.Position().z;

    EXPECT_LT(Play(rig, 180), MostStretchPercent);
    EXPECT_NEAR(rig.wheel.AngularVelocity().y, -LiftingRig::WheelSpeed, 0.04f);
    // 180 frames are 3 s, in which the rim winds up 3 * speed * radius of chain.
    EXPECT_NEAR(rig.rock.Position().z - start, 3 * LiftingRig::WheelSpeed * LiftingRig::WheelRadius, 0.12f);

    rig.wheel.SetMaxAngularVelocity(0);
    // Play goes on driving the wheel, so it is the cap alone that holds the rock. This first
    // second lets the load settle before its height is taken.
    Play(rig, 60);
    const float held = rig.rock.Position().z;
    EXPECT_LT(Play(rig, 300), MostStretchPercent);
    EXPECT_NEAR(rig.rock.Position().z, held, 0.02f);
}

TEST_F(ChainPhysicsTest, ADraggedPlugIsStoppedByItsChain) {
    YankedRig rig;
    const float length = glm::length(rig.plug.Position());
    float furthest = 0;
    float furthestAbove = 0;
    for (int frame = 0; frame < 900; ++frame) {
        // One frame at a time, so that a failure names the frame in which the chain gave way.
        ASSERT_LT(Play(rig, 1), MostStretchPercent) << "in frame " << frame;
        furthest = std::max(furthest, glm::length(rig.plug.Position()));
        furthestAbove = std::max(furthestAbove, rig.plug.Position().z);
    }
    EXPECT_LT(furthest, length * 1.03f);
    EXPECT_GT(furthestAbove, 3) << "the plug has to be strong enough to lift its chain";
}

TEST_F(ChainPhysicsTest, AChainDraggedRoundASmallPegDoesNotSlipThroughIt) {
    YankedRig rig;
    Place(R"("Peg": {"position": [0.3, 0, -3], "CylinderCollider": {"radius": 0.1}})");
    constexpr float RoundThePeg = 0.4f;
    // What is left of the chain for the plug once 3 reach down to the peg and 0.4 go round it. It
    // has to be taken before the pull begins, while the plug is still at its starting distance.
    const float beyondPeg = glm::length(rig.plug.Position()) - 3 - RoundThePeg;
    for (int frame = 0; frame < 300; ++frame) {
        rig.plug.SetVelocity(Normalized(Vec3(6, 0, 3) - rig.plug.Position()) * YankedRig::DragSpeed);
        Step();
    }
    EXPECT_NEAR(glm::distance(rig.plug.Position(), At("Peg")), beyondPeg, 0.15f);
    EXPECT_GT(rig.plug.Position().z, At("Peg").z + 1);
}

TEST_F(ChainPhysicsTest, AChainPinnedBeyondItsReachStaysCalmAndComesTogetherAgain) {
    YankedRig rig;
    rig.plug.SetKinematic(true);
    // No arrangement of the links can reach this point, so the solver is left with an error it
    // cannot remove and must not turn it into motion.
    rig.plug.Owner().SetPosition(rig.plug.Position() * 1.1f + Axis::X);
    RunFor(2);
    for (const auto& body : Scene::Instance().FindComponents<RigidBody>()) {
        ASSERT_LT(glm::length(body->Velocity()), 0.5f);
    }

    rig.plug.SetKinematic(false);
    RunFor(1);
    EXPECT_LT(rig.StretchPercent(), 0.5f);
}

TEST_F(ChainPhysicsTest, TwoProcessesReachTheSamePosesToTheBit) {
    // In this style the child is the program started afresh, which runs the test up to the statement and then that.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string poses = TangledPoses();
    EXPECT_EXIT(
        {
            fmt::print(stderr, "{}", poses);
            std::filesystem::remove_all(scratch.Path());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), testing::Eq(poses));

    // The same must hold for a second app within one process, where nothing may carry over from
    // the first.
    Restart();
    EXPECT_EQ(TangledPoses(), poses);
}

} // namespace
