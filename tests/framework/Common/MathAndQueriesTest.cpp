/*
 * Covers the arithmetic helpers, the random generator, the physics queries and the way touches
 * reach an actor. The first group needs no game and runs as plain tests. The queries are aimed at
 * a single block whose near face lies at x = 2.5. The touch tests send presses and moves through
 * the host and read back either the phase from TapUtility or the drags that
 * PlayerOperationObserver reports to an actor, which it does only while the actor's state is
 * Operational.
 */
#include "engine/physics/Collider.h"
#include "framework/Actor/PlayerOperationObserver.h"
#include "framework/Common/ObjectSearcher.h"
#include "framework/Common/VelmoraMath.h"
#include "framework/Common/Xorshift.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;
using Engine::Vec2;
using Engine::Vec3;
using ObjectSearcher::Form;
using testing::ElementsAre;

constexpr auto All = Engine::LayerMask::All();

TEST(VelmoraMathTest, DigitsCountFromTheRightAndHalvesRoundToEven) {
    for (const auto& [number, place, digit] :
         {std::tuple{12345, 1, 5}, {12345, 3, 3}, {12345, 0, 0}, {-12345, 1, -5}, {12345, 40, 0}}) {
        EXPECT_EQ(VelmoraMath::Digit(number, place), digit) << number << " at " << place;
    }
    // Both rates are exact in binary, so 12.5 and 37.5 are true halves and go to the even
    // neighbours 12 and 38.
    EXPECT_EQ(VelmoraMath::ConvertRateToPercent(0.125f), 12);
    EXPECT_EQ(VelmoraMath::ConvertRateToPercent(0.375f), 38);
}

TEST(VelmoraMathTest, HeadingsCurvesAndCrossings) {
    // Height is ignored, and the heading is measured from the x axis towards z.
    EXPECT_FLOAT_EQ(VelmoraMath::VecToDeg(Vec3(0, 5, 1)), 90);
    const std::vector<Vec3> arch{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // The weights at 0.5 are 1/4, 1/2 and 1/4: x = 0.5 + 0.5 = 1 and y = 2 / 2 = 1. A time of 2 is
    // cut to 1 and gives the last point.
    EXPECT_THAT(VelmoraMath::CalcBezierPos(arch, 0.5f), IsNear({1, 1, 0}));
    EXPECT_THAT(VelmoraMath::CalcBezierPos(arch, 2), IsNear({2, 0, 0}));
    // The last two vectors are the tangents at the ends. Half way they count 1/8 and -1/8, so y =
    // 4/8 + 4/8 = 1.
    EXPECT_THAT(VelmoraMath::CalcSpline({0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0, -4, 0}, 0.5f), IsNear({1, 1, 0}));

    float rate = -1;
    EXPECT_TRUE(VelmoraMath::IsCross({0, 0}, {2, 0}, {1, -1}, {1, 3}, rate));
    // The rate belongs to the second segment: it meets the first at y = 0, one unit along its
    // length of four.
    EXPECT_FLOAT_EQ(rate, 0.25f);
    EXPECT_FALSE(VelmoraMath::IsCross({0, 0}, {2, 0}, {3, -1}, {3, 3}, rate));
    EXPECT_FALSE(VelmoraMath::IsCross({0, 0}, {2, 0}, {0, 1}, {2, 1}, rate));
    // After a miss and a parallel pair the rate is 0, not the 0.25 left from the hit.
    EXPECT_EQ(rate, 0);
}

TEST(XorshiftTest, GivesThePublishedSequence) {
    Xorshift generator(88675123);
    EXPECT_EQ(generator.Next(), 3701687786U);
    EXPECT_EQ(generator.Next(), 458299110U);
    // Takes the digit at place 3 of the next number, here 6, and reduces it modulo 4.
    EXPECT_EQ(generator.GetRand(4, 3), 6 % 4); // 2500872618
}

using QueriesTest = FrameworkTest;

TEST_F(QueriesTest, EachFormFindsWhatItShould) {
    const Engine::SceneObject& block = Build(R"({ "position": [3, 0, 0], "layer": "Block", "BoxCollider": {} })");
    const Vec3 right = Engine::Axis::X;

    // A point has no volume to search, so there is no list at all, as opposed to the empty list of
    // a box that finds nothing.
    EXPECT_FALSE(ObjectSearcher::GetObject(Form::Point, {3, 0, 0}, Vec3(1), Vec3(0), All));
    // The x of the size is the radius, and 2.6 just reaches the face at 2.5.
    EXPECT_EQ(ObjectSearcher::GetObject(Form::Sphere, Vec3(0), {2.6f, 0, 0}, Vec3(0), All)->size(), 1U);
    // Sizes are half extents. The long side points along z here and misses; turned by 90 degrees
    // it reaches x = 3.
    EXPECT_EQ(ObjectSearcher::GetObject(Form::Box, Vec3(0), {0.1f, 0.1f, 3}, Vec3(0), All)->size(), 0U);
    EXPECT_EQ(ObjectSearcher::GetObject(Form::Box, Vec3(0), {0.1f, 0.1f, 3}, {0, 90, 0}, All)->size(), 1U);

    // Only a sphere counts what it starts in, and only a ray passes beside the block.
    EXPECT_TRUE(ObjectSearcher::HasObject(Form::Sphere, {3, 0, 0}, Vec3(0.2f), right, 5, All));
    // The box spans z from 0.3 to 1.3 and grazes the block, which ends at 0.5; a ray at 0.8 goes
    // past.
    EXPECT_TRUE(ObjectSearcher::HasObject(Form::Box, {0, 0, 0.8f}, Vec3(0.5f), right, 5, All));
    EXPECT_FALSE(ObjectSearcher::HasObject(Form::Point, {0, 0, 0.8f}, Vec3(0.5f), right, 5, All));
    EXPECT_EQ(ObjectSearcher::RaycastHit(Form::Point, Vec3(0), Vec3(0), right * 9.f, 5, All).Get(), &block);

    EXPECT_NEAR(ObjectSearcher::GetDistance({0, 0}, {1, 0}, 5, All), 2.5f, 0.01f);
    // A miss is told by -1, which no real distance can be.
    EXPECT_EQ(ObjectSearcher::GetDistance({0, 0}, {-1, 0}, 5, All), -1);

    EXPECT_TRUE(VelmoraMath::IsLand({3, 1, 0}, 0.5f));
    // The centre is still over the block, whose edge is at 3.5, but that alone does not count as
    // standing on it.
    EXPECT_FALSE(VelmoraMath::IsLand({3.45f, 1, 0}, 0.5f));
}

class TouchTest : public FrameworkTest {
protected:
    // Reads the phase on pressing, after a frame of holding, on releasing and a frame later. By
    // then the current position is back at zero, whatever the device.
    std::vector<TouchInfo> PhasesOfAHeldTap() {
        std::vector<TouchInfo> phases;
        Press({100, 200});
        phases.push_back(TapUtility::GetTouchInfo());
        EXPECT_EQ(TapUtility::GetTouchPosition(), Vec2(100, 200));
        Step();
        phases.push_back(TapUtility::GetTouchInfo());
        Release();
        phases.push_back(TapUtility::GetTouchInfo());
        Step();
        phases.push_back(TapUtility::GetTouchInfo());
        EXPECT_EQ(TapUtility::GetTouchPosition(), Vec2(0));
        return phases;
    }
};

TEST_F(TouchTest, AFingerRestsAndIsRememberedWhereAMouseIsNeither) {
    using enum TouchInfo;
    // The mouse goes first, while no touch has been remembered that could hide a difference.
    host.info.isEditor = true;
    EXPECT_THAT(PhasesOfAHeldTap(), ElementsAre(Began, Moved, Ended, None));
    EXPECT_EQ(TapUtility::TouchPos(), Vec2(0));
    host.info.isEditor = false;
    EXPECT_THAT(PhasesOfAHeldTap(), ElementsAre(Began, Stationary, Ended, None));
    EXPECT_EQ(TapUtility::TouchPos(), Vec2(100, 200));
}

TEST_F(TouchTest, IsTapOutUIHoldsOverAnElement) {
    Build(R"({ "Canvas": {}, "children": { "Card": { "Image": {} } } })");
    Press({270, 480});
    // True means that the press lies over an element: the card covers the middle of the screen but
    // not its corner.
    EXPECT_TRUE(VelmoraMath::IsTapOutUI());
    MoveTo({10, 10});
    EXPECT_FALSE(VelmoraMath::IsTapOutUI());
}

// Stands in for a real actor and keeps, for each report, the whole drag and the latest step.
struct Steered : ActorProvider {
    void UpdateOperationState(TouchInfo, Vec2 dragged, Vec2 stepped, float) override {
        reports.emplace_back(dragged, stepped);
    }

    std::vector<std::pair<Vec2, Vec2>> reports;
};

TEST_F(TouchTest, AnOperationalActorHearsOfDragsInHalfScreenWidths) {
    host.Resize(512, 1024);
    Engine::SceneObject& object = Build(R"({ "ActorState": {}, "PlayerOperationObserver": {} })");
    const auto actor = object.AddComponent<Steered>();
    object.GetComponent<PlayerOperationObserver>()->Init(actor);
    Tap({0, 0});
    EXPECT_TRUE(actor->reports.empty());

    object.GetComponent<ActorState>()->SetMyState(ActorState::State::Operational);
    Press({0, 0});
    MoveTo({128, 64});
    MoveTo({320, 64});
    Release();
    const std::pair still{Vec2(0), Vec2(0)};
    // Half the width is 256, so 128 is 0.5. At 320 the whole drag would be 1.25 and is cut to 1,
    // while the step is taken from the uncut places: (320 - 128) / 256 = 0.75.
    EXPECT_THAT(actor->reports, ElementsAre(still, std::pair{Vec2(0.5f, 0.25f), Vec2(0.5f, 0.25f)},
                                            std::pair{Vec2(1, 0.25f), Vec2(0.75f, 0)}, still));
}

TEST_F(TouchTest, TheTouchRoutineTakesADragUnderWayAsJustBegun) {
    host.Resize(512, 1024);
    Engine::SceneObject& object = Build(R"({ "ActorState": {}, "PlayerOperationObserver": {} })");
    const auto actor = object.AddComponent<Steered>();
    const auto observer = object.GetComponent<PlayerOperationObserver>();
    observer->Init(actor);
    Press({0, 0});
    MoveTo({256, 0});

    object.GetComponent<ActorState>()->SetMyState(ActorState::State::Operational);
    observer->StartTouchInfoCor();
    MoveTo({320, 0});
    // Measured from 256, where the finger was when the routine started: 64 / 256 = 0.25. Counted
    // from the press it would have been cut to 1.
    EXPECT_EQ(actor->reports.back().first, Vec2(0.25f, 0));
}

} // namespace
