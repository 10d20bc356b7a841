#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

namespace Engine::Simulation {

/// Where a solid's surface, edges rounded by its margin, comes nearest to a point.
struct SurfacePoint {
    btVector3 point;
    btVector3 normal; ///< Out of the solid, toward the point where it lies outside.
    float distance;   ///< Of the point from the surface, less than 0 inside.
};

/// Worked out directly for a sphere, a box and a cylinder, which is much cheaper than Bullet's general search. Null
/// for other shapes.
std::optional<SurfacePoint> NearestOnSurface(const btConvexShape& shape, const btTransform& pose,
                                             const btVector3& point);

} // namespace Engine::Simulation
