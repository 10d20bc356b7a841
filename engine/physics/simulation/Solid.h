#pragma once

#include "engine/physics/ColliderGeometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

namespace Engine::Simulation {

/// A convex shape at some place in the world.
class Solid {
public:
    /// Solids nearer to each other than this have contact points.
    static constexpr float ContactRange = 0.02f;

    explicit Solid(const ColliderGeometry& geometry);

    const btConvexShape& Convex() const { return *convex; }
    btCollisionObject& Object() { return object; }
    const btCollisionObject& Object() const { return object; }
    btCollisionObjectWrapper Wrapped() const { return {nullptr, convex.get(), &object, Pose(), -1, -1}; }

    const btTransform& Pose() const { return object.getWorldTransform(); }
    void SetPose(const btTransform& pose);
    /// The corners of the box around it, which is wider by half the contact range.
    const btVector3& Low() const { return low; }
    const btVector3& High() const { return high; }
    btVector3 Middle() const { return (low + high) / 2; }

    /// Whether their boxes overlap.
    bool IsNear(const Solid& other) const;
    bool Overlaps(const Solid& other) const;

private:
    std::unique_ptr<btConvexShape> convex;
    btCollisionObject object;
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};
};

} // namespace Engine::Simulation
