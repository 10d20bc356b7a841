/*
 * Checks tube arms, a launcher and spring pads, both by how they move and by the vibration they
 * give. PulsesOf reads the device's vibration journal before and after an action, and ExpectRhythm
 * uses it to count the pulses of a part held still at a given pull. Tests of the rhythm call
 * OnHang first and then move the part themselves, while the others use a real drag or let the
 * physics run.
 */
#include "engine/physics/Joints.h"
#include "game/Parts/Launchers/ObjectShooter.h"
#include "game/Parts/Launchers/TubeArm.h"
#include "services/Journal.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::IsEmpty;

namespace {

// Pulses, as the vibrator is given them.
constexpr int Selection = 15;
constexpr int Light = 20;
constexpr int Medium = 30;

class LaunchersTest : public GameTest {
protected:
    /// The timings of each pulse that is given while `act` runs.
    std::vector<std::vector<int>> PulsesOf(const std::function<void()>& act) {
        const Services::Journal journal(session->Device(), "vibration");
        // The journal also holds pulses from before the action, so their number is noted here and
        // that many are cut from the front at the end.
        const std::size_t before = journal.Entries().size();
        act();
        std::vector<std::vector<int>> pulses;
        for (const Reader& entry : journal.Entries()) {
            pulses.push_back(entry["timings"].As<std::vector<int>>());
        }
        pulses.erase(pulses.begin(), pulses.begin() + static_cast<std::ptrdiff_t>(before));
        return pulses;
    }

    /// Puts the part there, and expects `count` pulses of that length in the 40 frames after it has settled.
    void ExpectRhythm(SceneObject& part, Vec3 place, int count, int length) {
        SCOPED_TRACE(place.z);
        // Kinematic, so that a spring cannot pull the part back while its pulses are counted.
        part.GetComponent<RigidBody>()->SetKinematic(true);
        part.SetPosition(place);
        RunFor(0.5);
        const auto pulses = PulsesOf([this] {
            for (int frame = 0; frame < 40; ++frame) {
                Step();
            }
        });
        // Each pulse is a list with a single timing. With a count of 0 the expected list is empty,
        // and the length does not matter.
        EXPECT_EQ(pulses, std::vector(static_cast<std::size_t>(count), std::vector{length}));
    }
};

TEST_F(LaunchersTest, AHeldTubePulsesSlowerAndHarderTheFurtherItIsPulled) {
    PlayStage(
        R"({"BaseStage": {}, "children": {"Tube": {"template": "templates/launchers/TubeArm", "position": [0, 0, 3],
        "overrides": {"Hand": {"TubeArm": {"maxTubeDistanceRate": 0.57}}}}}})");
    SceneObject& hand = Find("Hand");
    const Vec3 rest = hand.Position();
    hand.GetComponent<TubeArm>()->OnHang();
    // Over 40 frames, 10, 8, 5 and 4 pulses mean one in every 4, 5, 8 and 10 frames. The shortest
    // and the longest pull give none.
    ExpectRhythm(hand, rest - Axis::Z * 0.2f, 0, 0);
    ExpectRhythm(hand, rest - Axis::Z * 0.7f, 10, Selection);
    ExpectRhythm(hand, rest - Axis::Z * 1.5f, 8, Light);
    ExpectRhythm(hand, rest - Axis::Z * 2.5f, 5, Light);
    ExpectRhythm(hand, rest - Axis::Z * 4.f, 4, Medium);
    ExpectRhythm(hand, rest - Axis::Z * 5.5f, 0, 0);
    EXPECT_NEAR(Find("Hose").LocalScale().z, 5.7f, 0.01f);
}

TEST_F(LaunchersTest, ATubeLetGoShortOfAHoleSpringsBack) {
    PlayStage(
        R"({"BaseStage": {}, "children": {"Tube": {"template": "templates/launchers/SolidTubeArm", "position": [0, 0, 3]}}})");
    const Vec3 rest = Find("Tube").FindChild("Hand")->Position();
    Play(R"([{"drag": "Tube/Hand", "to": [2, -2]}])");
    // Shows that the drag really pulled the hand far down, so that finding it at rest later means
    // it has sprung back.
    EXPECT_LT(Find("Hand").Position().z, -1);
    RunFor(4);
    EXPECT_THAT(Find("Hand").Position(), IsNear(rest, 0.1f));
}

TEST_F(LaunchersTest, ALauncherTicksWhileDrawnAndCheersOnlyAFullDraw) {
    PlayStage(R"({"BaseStage": {}, "children": {"Launcher": {"template": "templates/launchers/Launcher"}}})");
    SceneObject& plunger = Find("Plunger");
    ObjectShooter& shooter = *plunger.GetComponent<ObjectShooter>();
    const Vec3 rest = plunger.Position();
    const auto release = [&shooter] { shooter.OnRelease(); };

    shooter.OnHang();
    ExpectRhythm(plunger, rest - Axis::Z * 0.1f, 10, Selection);
    ExpectRhythm(plunger, rest - Axis::Z * 0.65f, 10, Selection);
    // A partial draw ends silently. The release runs inside PulsesOf, so a pulse given at that
    // very moment would be caught.
    EXPECT_THAT(PulsesOf(release), IsEmpty());

    // The release has ended the first draw, so the plunger goes back to its rest and is taken hold
    // of anew.
    plunger.SetPosition(rest);
    shooter.OnHang();
    // At a full draw the ticking stops, and the single pulse comes on the release instead.
    ExpectRhythm(plunger, rest - Axis::Z * 0.9f, 0, 0);
    EXPECT_NEAR(plunger.GetComponent<SpringJoint>()->Spring(), 400, 10);
    EXPECT_EQ(PulsesOf(release).size(), 1U);
}

TEST_F(LaunchersTest, APadThrowsAPersonEveryTimeAndNothingElse) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Pad": {"template": "templates/launchers/SpringPad", "position": [-1, 0, -3]},
        "Person": {"template": "templates/people/Person", "position": [-1, 0, -2], "HumanPoint": {"rescueSituation": "Air"}},
        "OtherPad": {"template": "templates/launchers/SpringPad", "position": [1, 0, -3]},
        "Marble": {"template": "templates/treasure/Marble", "position": [1, 0, -2]}}})");
    const auto height = [] { return Find("HumanModel").Position().z; };
    for (int bounce = 0; bounce < 3; ++bounce) {
        // A bounce counts only as a descent below -2.2 followed by a rise above 0, so one long
        // flight cannot pass for two. The marble on the other pad must still lie low each time.
        ASSERT_TRUE(RunUntil([&] { return height() < -2.2f; }));
        ASSERT_TRUE(RunUntil([&] { return height() > 0; }));
        EXPECT_LT(Find("Marble").Position().z, -2.2f);
    }
    // After three throws the moving parts must be back in their starting pose, or small errors
    // would add up from throw to throw.
    EXPECT_THAT(Find("Pedestal").LocalPosition(), IsNear(Vec3{0}, 0.001f));
    EXPECT_THAT(Find("Bouncer").LocalScale(), IsNear(Vec3{1}, 0.001f));
}

} // namespace
