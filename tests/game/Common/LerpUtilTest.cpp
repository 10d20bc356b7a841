/*
 * Checks the tween curves against a clock that moves in fixed quarter seconds. Record starts a
 * tween on a component of its own, collects the progress values and hands them back to be compared
 * with a table. The button test instead reads the scale of a live object halfway and after the
 * end.
 */
#include "game/Common/Tweens/LerpUtil.h"

#include "tests/support/AppTest.h"

using namespace Engine;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class LerpUtilTest : public AppTest {
protected:
    /// Runs a tween to its end at four frames a second, and gives each progress that it reported.
    std::vector<float> Record(const std::function<Routine(LerpUtil::Action)>& tween) {
        // The running tween writes into this local by reference, so it has to finish within the
        // twelve frames below: 3 seconds, against 1 second for the longest tween in the table.
        std::vector<float> seen;
        Runner().StartRoutine(tween([&seen](float progress) { seen.push_back(progress); }));
        EXPECT_EQ(seen.size(), 1u) << "the first step runs at once";
        for (int frame = 0; frame < 12; ++frame) {
            host.Step(0.25);
        }
        return seen;
    }

    static Component& Runner() { return *Scene::Instance().Create("Runner").AddComponent<Component>(); }
};

TEST_F(LerpUtilTest, ATweenStepsFromZeroAlongItsCurveAndEndsOnExactlyOne) {
    using namespace LerpUtil;
    // The cubic curve at 0.25 gives 4 * 0.25^3 = 0.0625. The last case shows that a curve is given
    // elapsed seconds and that the end is forced: 0.25 * 8 = 2, but then 1 and not 0.5 * 8 = 4.
    const std::pair<std::function<Routine(Action)>, std::vector<float>> cases[] = {
        {[](Action action) { return LerpUtil::Lerp(1, action); }, {0, 0.25f, 0.5f, 0.75f, 1}},
        {[](Action action) { return LerpUtil::Lerp(0, action); }, {1}},
        {[](Action action) { return LerpSignInOut(1, action); }, {0, 0.1464f, 0.5f, 0.8536f, 1}},
        {[](Action action) { return LerpSineIn(1, action); }, {0, 0.0761f, 0.2929f, 0.6173f, 1}},
        {[](Action action) { return LerpSineOut(1, action); }, {0, 0.3827f, 0.7071f, 0.9239f, 1}},
        {[](Action action) { return LerpCircInOut(1, action); }, {0, 0.067f, 0.5f, 0.933f, 1}},
        {[](Action action) { return LerpInOutCubic(1, action); }, {0, 0.0625f, 0.5f, 0.9375f, 1}},
        {[](Action action) { return LerpInterval(1, 0.5f, action); }, {0, 0.5f, 1}},
        {[](Action action) { return CommonLerp(0.5f, action, [](float t, float) { return t * 8; }); }, {0, 2, 1}},
    };
    host.Step(0.25);
    for (const auto& [tween, expected] : cases) {
        EXPECT_THAT(Record(tween), Pointwise(FloatNear(1e-3f), expected));
    }
}

TEST_F(LerpUtilTest, AnExpandedButtonSwellsAndComesBack) {
    SceneObject& button = Build(R"({"scale": 2})");
    Step();
    // Half of the 1 second brings the scale to 2 * 1.5 = 3; the second wait passes the end, at 1.1
    // seconds.
    LerpUtil::ExpandButton(Runner(), button, 1.5f, 1);
    RunFor(0.5);
    EXPECT_THAT(button.LocalScale(), IsNear(Vec3{3}, 0.02f));
    RunFor(0.6);
    EXPECT_THAT(button.LocalScale(), IsNear(Vec3{2}));
}

} // namespace
