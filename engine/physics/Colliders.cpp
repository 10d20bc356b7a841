/*
 * Turns each collider's local measures and its object's scale into a ColliderGeometry in world
 * units. Setters refuse a bad value, keep the old one and call Reshape only on success.
 * CheckMeasures applies the same tests to the stored measures, which data can fill without a
 * setter.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Checks.h"

#include <algorithm>

namespace Engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Include<Collider>().Add("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    if (CheckPositive(*this, "size", value)) {
        size = value;
        Reshape();
    }
}

bool BoxCollider::CheckMeasures() const {
    return CheckPositive(*this, "size", size);
}

ColliderGeometry BoxCollider::GeometryAt(Vec3 scale) const {
    // A mirrored object has a negative scale, but half sizes must be positive: size 2 at scale -3
    // gives 3.
    return {ColliderGeometry::Kind::Box, glm::abs(size * scale) / 2.f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Include<Collider>().Add("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
    if (CheckPositive(*this, "radius", value)) {
        radius = value;
        Reshape();
    }
}

bool SphereCollider::CheckMeasures() const {
    return CheckPositive(*this, "radius", radius);
}

ColliderGeometry SphereCollider::GeometryAt(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // Radius 0.5 at scale (1, 2, -3) gives 1.5 on all axes.
    return {ColliderGeometry::Kind::Sphere, Vec3(radius * std::max({stretch.x, stretch.y, stretch.z}))};
}

void AxialCollider::Describe(Fields<AxialCollider>& fields) {
    fields.Include<Collider>()
        .Add("radius", &AxialCollider::radius)
        .Add("height", &AxialCollider::height)
        .Add("direction", &AxialCollider::direction);
}

void AxialCollider::SetRadius(float value) {
    if (CheckPositive(*this, "radius", value)) {
        radius = value;
        Reshape();
    }
}

ColliderGeometry AxialCollider::AxialGeometry(ColliderGeometry::Kind kind, Vec3 scale) const {
    const int along = static_cast<int>(direction);
    const Vec3 stretch = glm::abs(scale);
    // The remainder picks the two axes across: for Y, which is 1, they are 2 and 0. The larger
    // scale counts, to keep it round. Radius 0.5 and height 2 along Y at scale (1, 3, 2) give half
    // sizes (1, 3, 1).
    Vec3 halfSize(radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]));
    halfSize[along] = height * stretch[along] / 2;
    return {kind, halfSize, direction};
}

bool AxialCollider::CheckMeasures() const {
    return CheckPositive(*this, "radius", radius) && CheckPositive(*this, "height", height);
}

ColliderGeometry CapsuleCollider::GeometryAt(Vec3 scale) const {
    return AxialGeometry(ColliderGeometry::Kind::Capsule, scale);
}

ColliderGeometry CylinderCollider::GeometryAt(Vec3 scale) const {
    return AxialGeometry(ColliderGeometry::Kind::Cylinder, scale);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Include<Collider>().Add("points", &MeshCollider::points);
}

void MeshCollider::SetPoints(std::vector<Vec3> value) {
    if (CheckPoints(value)) {
        points = std::move(value);
        Reshape();
    }
}

bool MeshCollider::CheckMeasures() const {
    // An empty list is turned down without an error, as CheckPoints has nothing to complain of.
    // SetPoints therefore accepts one, which takes the collider out of play.
    return !points.empty() && CheckPoints(points);
}

ColliderGeometry MeshCollider::GeometryAt(Vec3 scale) const {
    ColliderGeometry hull{ColliderGeometry::Kind::Hull};
    // Needs at least one point, which CheckMeasures demands. Starting from a point and not from
    // zero keeps the origin out of the bounds when the hull lies away from it.
    Vec3 low = points.front() * scale;
    Vec3 high = low;
    for (const Vec3 point : points) {
        // The sign of the scale is kept here, so a mirrored object gets a mirrored hull.
        hull.points.push_back(point * scale);
        low = glm::min(low, hull.points.back());
        high = glm::max(high, hull.points.back());
    }
    // Half the extent only; the points are not centred. From -1 to 3 along an axis gives 2.
    hull.halfSize = (high - low) / 2.f;
    return hull;
}

bool MeshCollider::CheckPoints(const std::vector<Vec3>& corners) const {
    // Stops at the first bad point, so a long list logs a single error.
    return std::ranges::all_of(corners, [this](Vec3 point) { return CheckFinite(*this, "points", point); });
}

} // namespace Engine
