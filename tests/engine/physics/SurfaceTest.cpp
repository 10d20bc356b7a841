/*
 * Compares NearestOnSurface, which answers directly for spheres, boxes and cylinders, with
 * Bullet's iterative GJK and EPA search. Random points around each shape go to both, and the
 * distances must agree. Further checks need no second opinion: the normal has unit length, and
 * point, normal and distance lead back to the query. A last test makes sure that a capsule gets no
 * direct answer.
 */
#include "engine/physics/simulation/Surface.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

using namespace Engine::Simulation;

namespace {

// Takes over the shape and hands it back, so it can wrap a constructor call. Bullet's boxes and
// cylinders take the margin out of their inner core, so the outer size stays as given.
std::unique_ptr<btConvexShape> WithMargin(std::unique_ptr<btConvexShape> shape, float margin) {
    shape->setMargin(margin);
    return shape;
}

/// The direct answers agree with Bullet's general search, inside and outside, for shapes turned every way.
TEST(SurfaceTest, TheNearestPointIsThatOfTheGeneralSearch) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<btConvexShape>()> make;
    } shapes[] = {
        {"sphere", [] { return std::make_unique<btSphereShape>(0.3f); }},
        {"box", [] { return WithMargin(std::make_unique<btBoxShape>(btVector3(0.5f, 0.2f, 0.3f)), 0.02f); }},
        {"cylinder X",
         [] { return WithMargin(std::make_unique<btCylinderShapeX>(btVector3(0.4f, 0.25f, 0.25f)), 0.02f); }},
        {"cylinder Y",
         [] { return WithMargin(std::make_unique<btCylinderShape>(btVector3(0.3f, 0.1f, 0.3f)), 0.02f); }},
        {"cylinder Z",
         [] { return WithMargin(std::make_unique<btCylinderShapeZ>(btVector3(0.2f, 0.2f, 0.6f)), 0.01f); }},
    };
    // A skewed axis and an offset, so that mixing up local and world space cannot go unnoticed.
    const btTransform pose(btQuaternion(btVector3(1, 2, 3).normalized(), 0.7f), btVector3(1, -2, 0.5f));
    // The fixed seed repeats the same points on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-1.4f, 1.4f);
    for (const auto& [name, make] : shapes) {
        const std::unique_ptr<btConvexShape> shape = make();
        btVector3 low;
        btVector3 high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        int inside = 0;
        for (int count = 0; count < 400; ++count) {
            // The product goes axis by axis, so points fill a box 1.4 times the size of the
            // shape's bounds. For the sphere about a fifth of them, some 76 of 400, fall inside.
            const btVector3 point = pose(btVector3(spread(random), spread(random), spread(random)) * high);
            const auto nearest = NearestOnSurface(*shape, pose, point);
            ASSERT_TRUE(nearest) << name;
            btGjkEpaSolver2::sResults general;
            const float distance = btGjkEpaSolver2::SignedDistance(point, 0, shape.get(), pose, general);
            SCOPED_TRACE(testing::Message() << name << " at " << point.x() << ", " << point.y() << ", " << point.z());
            // This tolerance is wider than the others because the general search only approaches
            // its result.
            EXPECT_NEAR(nearest->distance, distance, 2e-3f);
            EXPECT_NEAR(nearest->normal.length(), 1, 1e-5f);
            // The point lies along the normal from the surface point, which lies on the surface.
            EXPECT_LT((nearest->point + nearest->normal * nearest->distance - point).length(), 1e-5f);
            EXPECT_NEAR(NearestOnSurface(*shape, pose, nearest->point)->distance, 0, 1e-5f);
            // The distance is negative inside the shape. The count proves that both sides were
            // really tested.
            inside += nearest->distance < 0 ? 1 : 0;
        }
        EXPECT_GT(inside, 50) << name;
    }
}

TEST(SurfaceTest, OtherShapesAreLeftToTheGeneralSearch) {
    const btCapsuleShape capsule(0.2f, 1);
    // The empty result tells the caller to search in the general way.
    EXPECT_FALSE(NearestOnSurface(capsule, btTransform::getIdentity(), {1, 0, 0}));
}

} // namespace
