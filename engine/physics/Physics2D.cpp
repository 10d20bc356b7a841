/*
 * Answers flat questions with solid probes: a point (x, y) goes to (x, 0, y) in the world, and the
 * shape is drawn out along Y to reach colliders before and behind the play plane. Casts and
 * overlaps share the same two probe builders. A hit is flattened again by leaving out its Y.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/simulation/Probe.h"

namespace Engine::Physics2D {

namespace {

using Simulation::Probe;

/// How far before and behind the play plane an outline reaches.
constexpr float HalfDepth = 20;

Vec3 InPlane(Vec2 point) {
    return {point.x, 0, point.y};
}

Probe Circle(Vec2 center, float radius) {
    return {{ColliderGeometry::Kind::Capsule, {radius, HalfDepth + radius, radius}}, InPlane(center)};
}

Probe Box(Vec2 center, Vec2 size, float degrees) {
    // A positive turn about Y carries X towards -Z, which is clockwise with x to the right and z
    // up. The minus sign makes positive degrees anticlockwise.
    return {{ColliderGeometry::Kind::Box, {size.x / 2, HalfDepth, size.y / 2}},
            InPlane(center),
            AngleAxis(-degrees, Axis::Y)};
}

std::optional<Hit2D> Cast(const Probe& probe, Vec2 direction, float maxDistance, LayerMask layers) {
    // The direction has no Y part, so the distance travelled is the same in the plane as in the
    // world.
    const auto hit = probe.CastNearest(InPlane(direction), maxDistance, layers, Physics::Triggers::Hit);
    if (!hit) {
        return std::nullopt;
    }
    return Hit2D{hit->collider, {hit->point.x, hit->point.z}, hit->distance};
}

} // namespace

std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    return CircleCast(origin, 0, direction, maxDistance, layers);
}

std::optional<Hit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, LayerMask layers) {
    return Cast(Circle(origin, radius), direction, maxDistance, layers);
}

std::optional<Hit2D> BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float maxDistance,
                             LayerMask layers) {
    return Cast(Box(origin, size, degrees), direction, maxDistance, layers);
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Circle(center, radius).OverlapAll(layers);
}

std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    return Box(center, size, degrees).OverlapAll(layers);
}

} // namespace Engine::Physics2D
