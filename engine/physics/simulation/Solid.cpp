/*
 * Turns collider geometry into a Bullet convex shape with a collision object that carries its
 * pose, and tells how close two such solids are. SetPose changes the pose and the padded box round
 * the shape together, and IsNear reads just that box, so poses have to be set before solids are
 * compared. Overlaps goes from cheap to dear: the boxes first, then a direct measurement if one of
 * the two is a sphere, and Bullet's general distance search last.
 */
#include "engine/physics/simulation/Solid.h"

#include "engine/physics/simulation/Conversions.h"
#include "engine/physics/simulation/Surface.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine::Simulation {

namespace {

// Overlaps no deeper than a shape's margin are cheap to measure. It rounds the edges of a box or a cylinder, and
// thickens a hull.
constexpr float EdgeMargin = 0.02f;
constexpr float HullMargin = 0.005f;

template <class AlongX, class AlongY, class AlongZ, class... Measures>
std::unique_ptr<btConvexShape> MakeAlong(Direction direction, const Measures&... measures) {
    if (direction == Direction::X) {
        return std::make_unique<AlongX>(measures...);
    }
    if (direction == Direction::Y) {
        return std::make_unique<AlongY>(measures...);
    }
    return std::make_unique<AlongZ>(measures...);
}

std::unique_ptr<btConvexShape> Rounded(std::unique_ptr<btConvexShape> shape, Vec3 halfSize) {
    // The margin is taken out of the shape's size, so it has to stay well below the thinnest half
    // size: a plate with a half size of 0.04 gets 0.01 rather than 0.02.
    shape->setMargin(std::min(EdgeMargin, std::min({halfSize.x, halfSize.y, halfSize.z}) / 4));
    return shape;
}

std::unique_ptr<btConvexShape> MakeCapsule(const ColliderGeometry& geometry) {
    const int along = static_cast<int>(geometry.direction);
    const float radius = geometry.halfSize[(along + 1) % 3];
    // Bullet counts a capsule's length without its round ends: a half size of 1 with a radius of
    // 0.25 gives a shaft of 1.5. One no longer than it is wide becomes a sphere.
    const float shaft = 2 * std::max(0.f, geometry.halfSize[along] - radius);
    return MakeAlong<btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ>(geometry.direction, radius, shaft);
}

std::unique_ptr<btConvexShape> MakeHull(const ColliderGeometry& geometry) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(HullMargin);
    for (const Vec3 point : geometry.points) {
        hull->addPoint(ToBullet(point), false);
    }
    // The points were added without updating the box, so it is computed once here; without this it
    // would not enclose them.
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btConvexShape> MakeConvex(const ColliderGeometry& geometry) {
    const btVector3 halfSize = ToBullet(geometry.halfSize);
    switch (geometry.kind) {
    case ColliderGeometry::Kind::Box:
        return Rounded(std::make_unique<btBoxShape>(halfSize), geometry.halfSize);
    case ColliderGeometry::Kind::Cylinder:
        return Rounded(MakeAlong<btCylinderShapeX, btCylinderShape, btCylinderShapeZ>(geometry.direction, halfSize),
                       geometry.halfSize);
    case ColliderGeometry::Kind::Capsule:
        return MakeCapsule(geometry);
    case ColliderGeometry::Kind::Hull:
        return MakeHull(geometry);
    case ColliderGeometry::Kind::Sphere:
        break;
    }
    return std::make_unique<btSphereShape>(halfSize.x());
}

} // namespace

Solid::Solid(const ColliderGeometry& geometry) : convex(MakeConvex(geometry)) {
    object.setCollisionShape(convex.get());
}

void Solid::SetPose(const btTransform& pose) {
    // Each box gives half of the range, so two boxes meet once the gap between them is down to
    // 0.02.
    const btVector3 padding(ContactRange / 2, ContactRange / 2, ContactRange / 2);
    object.setWorldTransform(pose);
    convex->getAabb(pose, low, high);
    low -= padding;
    high += padding;
}

bool Solid::IsNear(const Solid& other) const {
    return TestAabbAgainstAabb2(low, high, other.low, other.high);
}

bool Solid::Overlaps(const Solid& other) const {
    if (!IsNear(other)) {
        return false;
    }
    const auto sphereAgainst = [](const Solid& sphere, const Solid& shape) -> std::optional<bool> {
        if (sphere.convex->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
            return std::nullopt;
        }
        const auto nearest = NearestOnSurface(*shape.convex, shape.Pose(), sphere.Pose().getOrigin());
        // The distance runs from the other shape's surface to the sphere's centre, and a sphere's
        // margin in Bullet is its radius.
        return nearest ? std::optional(nearest->distance <= sphere.convex->getMargin()) : std::nullopt;
    };
    if (const auto overlaps = sphereAgainst(*this, other)) {
        return *overlaps;
    }
    if (const auto overlaps = sphereAgainst(other, *this)) {
        return *overlaps;
    }
    // The distance is that between the shapes without their margins.
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = other.Pose().getOrigin() - Pose().getOrigin();
    // No distance is found when the cores themselves overlap, which counts as an overlap too. Two
    // margins of 0.02 reach across a core distance of up to 0.04.
    return !btGjkEpaSolver2::Distance(convex.get(), Pose(), other.convex.get(), other.Pose(), guess, result) ||
           result.distance <= convex->getMargin() + other.convex->getMargin();
}

} // namespace Engine::Simulation
