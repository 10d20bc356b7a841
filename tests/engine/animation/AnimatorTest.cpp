/*
 * Checks how clips written as JSON turn into poses: the ways of writing a track, loops and
 * successors, fades, mirroring, shared joints and errors. Most tests build a small figure from
 * clip text, play a state, let time pass and read the joints' local places. Track values are
 * offsets from the rest pose, so the arms' expected x values include the one unit at which they
 * rest.
 */
#include "engine/animation/Animator.h"

#include "tests/support/AppTest.h"

#include <fmt/core.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AnimatorTest : public AppTest {
protected:
    /// A figure whose arms rest one unit to either side.
    Animator& Figure(std::string_view clips) {
        // Doubled braces come out as single ones; only the lone pair inside "clips" is replaced by
        // the given text.
        return *Build(fmt::format(R"({{
            "Animator": {{ "clips": {{ "clips": {{ {} }} }} }},
            "children": {{ "Chest": {{ "children": {{
                "ArmL": {{ "position": [-1, 0, 0] }}, "ArmR": {{ "position": [1, 0, 0] }}, "Tear": {{ "active": false }}
            }} }} }}
        }})",
                                  clips))
                    .GetComponent<Animator>();
    }

    /// Holds the state at that time, as the game does to pose a spring.
    void Hold(Animator& animator, std::string_view state, float time) {
        // With no speed, the step applies the pose at exactly the given time instead of moving
        // past it. The speed stays zero afterwards, so a test that needs time to run must not rely
        // on it after a Hold.
        animator.SetSpeed(0);
        animator.Play(state, time);
        Step();
    }

    // Local, so that a moving chest does not shift what is read for the arms.
    static Vec3 PlaceOf(std::string_view joint) { return Find(joint).LocalPosition(); }
};

TEST_F(AnimatorTest, EachWayOfWritingATrackGivesItsValues) {
    Animator& animator = Figure(R"(
        "still":  { "Chest.y": 3 },
        "even":   { "once": 1, "Chest.y": [0, 4, 2] },
        "round":  { "loop": 1, "Chest.y": [0, 4] },
        "timed":  { "once": 2, "Chest.y": [[0.2, 1], [0.3, 5], [1, 5]] },
        "seam":   { "loop": 1, "Chest.y": [[0.25, 0], [0.75, 4]] },
        "linear": { "once": 1, "Chest.y": { "linear": [0, 8] } },
        "wheel":  { "loop": 1, "Chest.y": { "linear": [[0, 0], [1, 8]] } })");
    // Plain lists are spread evenly. Over one second "even" has keys at 0, 0.5 and 1, hence 4 at
    // 0.5. A loop keeps room for the way back: "round" reaches 4 at 0.5 and is at 2 by 0.75.
    // "timed" holds its first value before its first key. "seam" at 0 is midway between the key at
    // 0.75 and the one at 0.25 of the next turn, hence 2. "wheel" has a key at each end, so it
    // climbs to 7 at 0.875 and has no way back.
    const struct {
        const char* state;
        float time;
        float y;
    } cases[] = {{"still", 0.7f, 3}, {"even", 0.5f, 4},  {"even", 1, 2}, {"round", 0.5f, 4},   {"round", 0.75f, 2},
                 {"timed", 0.1f, 1}, {"timed", 0.5f, 5}, {"seam", 0, 2}, {"linear", 0.25f, 2}, {"wheel", 0.875f, 7}};
    for (const auto& [state, time, y] : cases) {
        Hold(animator, state, time);
        EXPECT_NEAR(PlaceOf("Chest").y, y, 1e-4) << state << " at " << time;
    }
}

TEST_F(AnimatorTest, AClipHoldsItsEndOrLoopsOrGoesOnToTheNext) {
    Animator& animator = Figure(R"(
        "fall": { "once": 1, "Chest.y": [0, -2] },
        "bob":  { "loop": 1, "Chest.y": [0, 1] },
        "trip": { "like": "fall", "next": "bob" })");
    animator.Play("fall");
    RunFor(2.5);
    EXPECT_FLOAT_EQ(PlaceOf("Chest").y, -2);

    animator.Play("trip");
    // One second goes to the fall and 1.5 to "bob", which is then halfway through its second loop,
    // at its upper key. The tolerance allows for the change falling between two steps.
    RunFor(2.5);
    EXPECT_EQ(animator.State(), "bob");
    EXPECT_NEAR(PlaceOf("Chest").y, 1, 0.02);
}

TEST_F(AnimatorTest, AFadeThatIsInterruptedGoesOnWithoutAJumpAndLetsGoOfWhatTheNewClipLacks) {
    Animator& animator = Figure(R"("low": { "ArmL.y": 1 }, "high": { "Chest.y": 4 }, "deep": { "Chest.y": -4 })");
    animator.Play("low");
    animator.CrossFade("high", 1);
    // Halfway through, the chest is midway from rest to 4, and the arm, which "high" does not
    // move, is midway from 1 back to rest.
    RunFor(0.5);
    EXPECT_NEAR(PlaceOf("Chest").y, 2, 0.01);
    EXPECT_THAT(PlaceOf("ArmL"), IsNear({-1, 0.5f, 0}, 0.01f));

    // The new fade must start from the blended pose, near 2, and not from the 4 that "high" was
    // heading for.
    animator.CrossFade("deep", 1);
    Step();
    EXPECT_NEAR(PlaceOf("Chest").y, 2, 0.1);
    RunFor(1);
    EXPECT_FLOAT_EQ(PlaceOf("Chest").y, -4);
    EXPECT_THAT(PlaceOf("ArmL"), IsNear({-1, 0, 0}));
}

// From 170 to -170 degrees the short way is 20 degrees through 180, so halfway the chest faces
// backwards. Averaging the plain numbers would give 0 and face it forwards.
TEST_F(AnimatorTest, AFadeTurnsTheShorterWayRound) {
    Animator& animator = Figure(R"("left": { "Chest.ry": 170 }, "right": { "Chest.ry": -170 })");
    animator.Play("left");
    animator.CrossFade("right", 1);
    RunFor(0.5);
    EXPECT_THAT(Find("Chest").Forward(), IsNear(-Axis::Z, 0.01f));
}

// A mirrored track flips x and the turn about z but keeps y. With the star, -1 takes the left arm
// from -1 to -2 and the right one from 1 to 2. With the tilde, the right arm has at time 0 the
// value that the track reaches half a loop later, -1 against 1.
TEST_F(AnimatorTest, OneSideGivesTheOtherItsMirrorImage) {
    Animator& animator = Figure(R"(
        "both":  { "Arm*.x": -1, "Arm*.y": 2 },
        "walk":  { "loop": 1, "Arm~.z": [1, -1] },
        "point": { "ArmL.x": -1, "ArmL.rz": 90 },
        "other": { "mirror": "point" })");
    Hold(animator, "both", 0);
    EXPECT_THAT(PlaceOf("ArmL"), IsNear({-2, 2, 0}));
    EXPECT_THAT(PlaceOf("ArmR"), IsNear({2, 2, 0}));

    Hold(animator, "walk", 0);
    EXPECT_THAT(PlaceOf("ArmL"), IsNear({-1, 0, 1}));
    EXPECT_THAT(PlaceOf("ArmR"), IsNear({1, 0, -1}));

    // Mirroring "point" moves its tracks to the right arm: x becomes 1 + 1 = 2, and the turn of 90
    // becomes -90, which lays its up axis along X. The left arm has no track left and rests.
    Hold(animator, "other", 0);
    EXPECT_THAT(PlaceOf("ArmL"), IsNear({-1, 0, 0}));
    EXPECT_THAT(PlaceOf("ArmR"), IsNear({2, 0, 0}));
    EXPECT_THAT(Find("ArmR").Up(), IsNear(Axis::X));
}

// Blending between the keys would give almost 1 at 0.79, yet the object must stay hidden until
// 0.8. A clip without the track puts it back to its rest state, which is inactive.
TEST_F(AnimatorTest, AShownTrackSwitchesAtItsKeys) {
    Animator& animator = Figure(R"("cry": { "once": 1, "Tear.show": [[0, 0], [0.8, 1]] }, "calm": {})");
    const auto tear = animator.Owner().FindChild("Chest/Tear");
    Hold(animator, "cry", 0.79f);
    EXPECT_FALSE(tear->IsActive());
    Hold(animator, "cry", 0.81f);
    EXPECT_TRUE(tear->IsActive());
    Hold(animator, "calm", 0);
    EXPECT_FALSE(tear->IsActive());
}

// Two animators drive one joint on different channels, and neither may reset what the other sets.
// Scale multiplies the rest value, 3 by 2, where a position is added to it. "Hat" is marked
// optional, as no such object is built here.
TEST_F(AnimatorTest, BodyAndFaceShareAJointAndAnIncludedSet) {
    WriteAsset("clips/Nod", R"({ "optional": ["Hat"], "clips": { "nod": { "Head.y": 1, "Hat.y": 1 } } })");
    Build(R"({
        "Animator": { "clips": { "include": ["clips/Nod"] }, "start": "nod" },
        "Animator#2": { "clips": { "clips": { "puff": { "Head.s": 2 } } }, "start": "puff" },
        "children": { "Head": { "scale": 3 } }
    })");
    Step(2);
    EXPECT_THAT(PlaceOf("Head"), IsNear({0, 1, 0}));
    EXPECT_THAT(Find("Head").LocalScale(), IsNear(Vec3{6}));
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    Animator& animator = Figure(R"("wag": { "Tail.y": 1 })");
    animator.Play("wag");
    animator.Play("wave");
    // "wave" comes first in the errors although "wag" was played before it: an unknown state is
    // reported by Play, a missing joint only once the clip is applied. Two steps must still report
    // the joint just once.
    Step(2);
    EXPECT_EQ(animator.State(), "wag");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wave"), HasSubstr("Tail")));

    // These mistakes lie in the clips themselves, so building the figure throws and no step is
    // needed. Evenly spread keys, for example, cannot be placed without a length.
    const std::pair<const char*, const char*> cases[] = {
        {R"("a": { "Chest.w": 1 })", "channel"},
        {R"("a": { "Chest.y": [0, 1] })", "length"},
        {R"("a": { "once": 1, "Chest.y": [[0.5, 0], [0.2, 1]] })", "must rise"},
        {R"("a": { "mirror": "b" })", "no clip"},
        {R"("a": { "once": 1, "next": "b" })", "no clip"},
    };
    for (const auto& [clips, problem] : cases) {
        const auto figure = [&, text = clips] { Figure(text); };
        EXPECT_THAT(figure, testing::ThrowsMessage<DataError>(HasSubstr(problem))) << clips;
    }
}

} // namespace
