/*
 * Finds a centre of mass and an inertia per unit of mass for a set of shapes. One pass weighs the
 * solids to place the centre, unless it is given; the next sums their inertia about it, so the
 * centre has to be settled first. Triggers and absent shapes count for nothing.
 */
#include "engine/physics/simulation/MassLayout.h"

#include "engine/physics/simulation/Conversions.h"

#include <algorithm>

namespace Engine::Simulation {

namespace {

/// That of a ball of radius 0.5.
constexpr float SpreadWithoutSolids = 0.1f;

/// In proportion to the box around the shape, which is near enough.
float Weight(const Shape& shape) {
    // Keeps a flat hull from weighing nothing, which could leave `total` at zero.
    constexpr float Thinnest = 0.005f;
    const Vec3 half = glm::max(shape.HalfSize(), Thinnest);
    return half.x * half.y * half.z;
}

Vec3 SpreadAbout(Vec3 center, const Solid& solid) {
    btVector3 own;
    solid.Convex().calculateLocalInertia(1, own);
    const btMatrix3x3& axes = solid.Pose().getBasis();
    // The squared rows of the rotation turn the inertia to the world's axes; only the diagonal is
    // kept.
    const Vec3 turned = FromBullet(own.dot3(axes[0] * axes[0], axes[1] * axes[1], axes[2] * axes[2]));
    const Vec3 arm = FromBullet(solid.Middle()) - center;
    // Parallel axes: an arm of (3, 0, 0) adds (0, 9, 9).
    return turned + glm::dot(arm, arm) - arm * arm;
}

} // namespace

MassLayout MassLayout::Of(std::span<Shape* const> shapes, std::optional<Vec3> center, Vec3 origin) {
    const auto isSolid = [](const Shape* shape) { return shape->IsPresent() && !shape->IsTrigger(); };
    if (std::ranges::none_of(shapes, isSolid)) {
        return {center.value_or(origin), Vec3(SpreadWithoutSolids)};
    }
    float total = 0;
    Vec3 moment{0};
    for (const Shape* shape : shapes) {
        if (isSolid(shape)) {
            total += Weight(*shape);
            moment += (FromBullet(shape->MySolid().Middle()) - origin) * Weight(*shape);
        }
    }
    // Weights 1 and 3 at 0 and 4 from `origin` put it at 12 / 4 = 3.
    MassLayout layout{center.value_or(origin + moment / total)};
    for (const Shape* shape : shapes) {
        if (isSolid(shape)) {
            layout.spread += SpreadAbout(layout.center, shape->MySolid()) * (Weight(*shape) / total);
        }
    }
    return layout;
}

} // namespace Engine::Simulation
