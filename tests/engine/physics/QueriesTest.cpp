/*
 * Checks the casts and overlaps of Physics and of its flat counterpart Physics2D against one small
 * scene. Every test starts with a floor and a wall on layers of their own, a kinematic ball and,
 * above it, a trigger box, so expected hits can be worked out by hand. No test here steps the
 * simulation, so the queries must pick up placed, moved, scaled and destroyed objects by
 * themselves.
 */
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        PlaceFloor();
        Place(R"("Wall": {"position": [0, -3.5, 0], "layer": "Wall", "BoxCollider": {"size": [100, 1, 100]}},
                 "Ball": {"position": [0, 0, 2], "RigidBody": {"isKinematic": true}, "SphereCollider": {}},
                 "Mist": {"position": [0, 0, 4], "BoxCollider": {"isTrigger": true}})");
    }

    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> names;
        names.reserve(colliders.size());
        for (const auto& collider : colliders) {
            names.push_back(collider->Name());
        }
        return names;
    }

    // Its direction has length 2, yet the expected distances are in world units: from z = 6 to the
    // top of Mist at 4.5 is 1.5, not 0.75.
    static constexpr Ray Down{{0, 0, 6}, {0, 0, -2}};
};

TEST_F(QueriesTest, ACastFindsTheNearestSurface) {
    using namespace Physics;
    const auto floor = LayerMask::Of({"Floor"});
    const Ray touch{{0, 12, 0}, {0.2f, -1, 0.4f}};
    // A ray that starts inside Mist passes it over and finds Ball. The long ray drops 15 in y to
    // the wall's face at -3, so it moves 15 * 0.2 = 3 in x and 15 * 0.4 = 6 in z. The sphere cast
    // beside Ball stops when the centres are 1 apart: 0.8 across leaves 0.6 in height, so z goes
    // from 3 to 2.6.
    const struct {
        std::optional<Hit> hit;
        const char* name;
        float distance;
        Vec3 point;
    } cases[] = {
        {Raycast(Down), "Mist", 1.5f, {0, 0, 4.5f}},
        {Raycast(Down, Unlimited, LayerMask::All(), Triggers::Ignore), "Ball", 3.5f, {0, 0, 2.5f}},
        {Raycast({{0, 0, 4}, -Axis::Z}), "Ball", 1.5f, {0, 0, 2.5f}},
        {Raycast(touch, 100, LayerMask::Of({"Wall"})), "Wall", 15 * glm::length(touch.direction), {3, -3, 6}},
        {SphereCast({{5, 0, 0.051f}, -Axis::Z}, 0.05f, 100, floor), "Floor", 0.001f, {5, 0, 0}},
        {SphereCast({{0.8f, 0, 3}, -Axis::Z}, 0.5f), "Ball", 0.4f, {0.4f, 0, 2.3f}},
        {BoxCast({{-5, 0, 2}, Axis::X}, {0.1f, 0.5f, 0.1f}), "Ball", 4.4f, {-0.5f, 0, 2}},
    };
    for (const auto& [hit, name, distance, point] : cases) {
        SCOPED_TRACE(distance);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Name(), name);
        EXPECT_EQ(hit->body, hit->collider->Body());
        EXPECT_NEAR(hit->distance, distance, 0.002f);
        EXPECT_THAT(hit->point, IsNear(point, 0.005f));
    }
    EXPECT_THAT(Raycast(Down)->normal, IsNear(Axis::Z, 0.001f));
    // The floor lies 6 below the start, just past this limit.
    EXPECT_FALSE(Raycast(Down, 5.99f, floor));
    // A ray without a direction, or one from an unlimited position, finds nothing.
    EXPECT_FALSE(Raycast({{0, 0, 6}, Vec3(0)}));
    EXPECT_FALSE(Raycast({Vec3(Unlimited), -Axis::Z}));

    std::vector<Ref<Collider>> all;
    for (const Hit& hit : SphereCastAll(Down, 0.1f)) {
        all.push_back(hit.collider);
    }
    // The hits come nearest first.
    EXPECT_THAT(Names(all), ElementsAre("Mist", "Ball", "Floor"));
}

TEST_F(QueriesTest, AnOverlapGoesByShapesAndSeesWhatWasJustChanged) {
    // The bounding boxes of this sphere and Ball overlap, but the centres are 1.13 apart and the
    // radii add up to 1.
    EXPECT_THAT(Physics::OverlapSphere({0.8f, 0, 2.8f}, 0.5f), IsEmpty());
    // Lying flat, the box fits the gap between Ball's top at 2.5 and Mist's bottom at 3.5. Turned
    // upright, it spans 2 to 4 and meets both.
    EXPECT_THAT(Physics::OverlapBox({0, 0, 3}, {1, 0.1f, 0.1f}), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 3}, {1, 0.1f, 0.1f}, FromEuler({0, 90, 0}))),
                ElementsAre("Ball", "Mist"));

    Find("Ball").Parent()->SetPosition({7, 0, 0});
    Find("Mist").SetLocalScale(Vec3(4));
    // Ball went along with its parent to x = 7, and Mist, now 4 wide, reaches down to z = 2.
    EXPECT_THAT(Names(Physics::OverlapSphere({7, 0, 2.2f}, 0.1f)), ElementsAre("Ball", "Mist"));
    Destroy(Find("Ball"));
    Find("Mist").SetLocalScale(Vec3(0));
    EXPECT_THAT(Physics::OverlapSphere({7, 0, 3}, 2), IsEmpty());
}

TEST_F(QueriesTest, FlatQueriesSeeOutlinesAtAnyDepth) {
    using namespace Physics2D;
    // Flat queries ignore y, so the wall, 100 by 100 in x and z, would cover everything here if
    // its layer were let in.
    const auto layers = LayerMask::Of({"Default"});
    Find("Ball").SetPosition({0, 3, 2});

    const auto hit = Raycast({-4, 2}, {1, 0}, 10, layers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.5f, 0.002f);
    EXPECT_NEAR(glm::distance(hit->point, Vec2(-0.5f, 2)), 0, 0.005f);
    // Ball's outline ends at 2.5. A ray at 2.7 passes above it, while a circle of radius 0.3
    // reaches down to 2.4.
    EXPECT_FALSE(Raycast({-4, 2.7f}, {1, 0}, 10, layers));
    EXPECT_TRUE(CircleCast({-4, 2.7f}, 0.3f, {1, 0}, 10, layers));
    EXPECT_TRUE(BoxCast({-4, 2.7f}, {0.6f, 0.6f}, 0, {1, 0}, 10, layers));
    EXPECT_THAT(Names(OverlapCircle({0, 3}, 0.6f, layers)), ElementsAre("Ball", "Mist"));
    // Tilted by 45 degrees, the box runs through Mist's centre at (0, 4) and stays 1.41 away from
    // Ball's centre at (0, 2).
    EXPECT_THAT(Names(OverlapBox({-1, 3}, {3, 0.1f}, 45, layers)), ElementsAre("Mist"));
}

} // namespace
