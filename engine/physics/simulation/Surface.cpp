/*
 * Finds the point on a sphere, box or cylinder that lies nearest to a given point, by direct
 * formulas. The given point is brought into the shape's own frame and measured against the core;
 * the answer is then moved out by the margin and back into the world. Normals point outwards
 * whether the point is inside or outside, and distances are negative inside.
 */
#include "engine/physics/simulation/Surface.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace Engine::Simulation {

namespace {

/// In the shape's own frame, on the surface of its core: the shape without its margin.
struct CorePoint {
    btVector3 point;
    btVector3 normal;
    float distance;
};

btVector3 UnitAxis(int index, float sign = 1) {
    btVector3 axis(0, 0, 0);
    axis[index] = sign;
    return axis;
}

/// Where the point lies apart from the core, or, inside it, nearest to one of its faces.
CorePoint FromOutside(const btVector3& point, const btVector3& nearest) {
    // The two points must differ, or the offset has no direction and its length of zero is divided
    // by.
    const btVector3 offset = point - nearest;
    const float distance = offset.length();
    return {nearest, offset / distance, distance};
}

CorePoint NearestOnBox(const btBoxShape& box, const btVector3& point) {
    const btVector3 half = box.getHalfExtentsWithoutMargin();
    const btVector3 nearest(std::clamp(point.x(), -half.x(), half.x()), std::clamp(point.y(), -half.y(), half.y()),
                            std::clamp(point.z(), -half.z(), half.z()));
    if (nearest != point) {
        return FromOutside(point, nearest);
    }
    // Inside, the face with the least room wins: with half sizes 1, 2, 1 the point 0.5, 1.8, 0 has
    // 0.5, 0.2 and 1 left, so it goes to the Y face at a distance of -0.2.
    int face = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (half[axis] - std::abs(point[axis]) < half[face] - std::abs(point[face])) {
            face = axis;
        }
    }
    const float sign = point[face] < 0 ? -1.f : 1.f;
    btVector3 onFace = point;
    onFace[face] = sign * half[face];
    return {onFace, UnitAxis(face, sign), std::abs(point[face]) - half[face]};
}

CorePoint NearestOnCylinder(const btCylinderShape& cylinder, const btVector3& point) {
    const int up = cylinder.getUpAxis();
    const btVector3 half = cylinder.getHalfExtentsWithoutMargin();
    // Either axis across gives the radius, as the cylinder is taken to be round.
    const float radius = half[up == 0 ? 1 : 0];
    const float height = half[up];
    btVector3 radial = point;
    radial[up] = 0;
    const float spread = radial.length();
    const float along = point[up];
    if (spread > radius || std::abs(along) > height) {
        // Spread and height are limited separately, so a point beyond both the side and the cap
        // ends up on the rim.
        btVector3 nearest = spread > radius ? radial * (radius / spread) : radial;
        nearest[up] = std::clamp(along, -height, height);
        return FromOutside(point, nearest);
    }
    const float sign = along < 0 ? -1.f : 1.f;
    if (radius - spread < height - std::abs(along)) {
        // On the axis all sides are equally near, so one is picked rather than dividing by zero.
        const btVector3 out = spread > SIMD_EPSILON ? radial / spread : UnitAxis(up == 0 ? 1 : 0);
        btVector3 onSide = out * radius;
        onSide[up] = along;
        return {onSide, out, spread - radius};
    }
    btVector3 onCap = point;
    onCap[up] = sign * height;
    return {onCap, UnitAxis(up, sign), std::abs(along) - height};
}

} // namespace

std::optional<SurfacePoint> NearestOnSurface(const btConvexShape& shape, const btTransform& pose,
                                             const btVector3& point) {
    const btVector3 local = pose.invXform(point);
    CorePoint core;
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        // A sphere is all margin round its centre.
        core = local.fuzzyZero() ? CorePoint{{0, 0, 0}, UnitAxis(2), 0} : FromOutside(local, {0, 0, 0});
        break;
    case BOX_SHAPE_PROXYTYPE:
        core = NearestOnBox(static_cast<const btBoxShape&>(shape), local);
        break;
    case CYLINDER_SHAPE_PROXYTYPE:
        core = NearestOnCylinder(static_cast<const btCylinderShape&>(shape), local);
        break;
    default:
        // Capsules and hulls end here, and Solid::Overlaps then falls back on the general search.
        return std::nullopt;
    }
    // A core distance of 0.05 with a margin of 0.02 leaves 0.03, while a point within the margin
    // comes out negative.
    const float margin = shape.getMargin();
    const btVector3 normal = pose.getBasis() * core.normal;
    return SurfacePoint{pose(core.point) + normal * margin, normal, core.distance - margin};
}

} // namespace Engine::Simulation
