/*
 * Answers questions about the world by building a sphere or box probe for each one and letting it
 * search. A ray is a sphere of radius 0, so rays and spheres take the same path and obey the same
 * rules. Nothing is kept between calls.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/Probe.h"
#include "engine/physics/simulation/World.h"

namespace Engine::Physics {

namespace {

using Simulation::Probe;
using Simulation::World;

// The geometry takes a size for each axis, so the radius is given three times.
Probe Sphere(Vec3 center, float radius) {
    return {{ColliderGeometry::Kind::Sphere, Vec3(radius)}, center};
}

} // namespace

Vec3 Gravity() {
    return World::Instance().Settings().gravity;
}

std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<Hit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    return Sphere(ray.origin, radius).CastNearest(ray.direction, maxDistance, layers, triggers);
}

std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    // There is no choice of triggers here or in BoxCast: both report them along with solid
    // colliders.
    return Sphere(ray.origin, radius).CastAll(ray.direction, maxDistance, layers, Triggers::Hit);
}

std::optional<Hit> BoxCast(const Ray& ray, Vec3 halfExtents, float maxDistance, LayerMask layers) {
    // No rotation is passed on, which leaves the box in line with the world's axes.
    return Probe({ColliderGeometry::Kind::Box, halfExtents}, ray.origin)
        .CastNearest(ray.direction, maxDistance, layers, Triggers::Hit);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Sphere(center, radius).OverlapAll(layers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    return Probe({ColliderGeometry::Kind::Box, halfExtents}, center, rotation).OverlapAll(layers);
}

} // namespace Engine::Physics
