/*
 * Maps a shape to the matching engine physics query, once for the 3D world and once for the flat
 * one. The overlap functions hand back the colliders found, while the casts reduce a hit to a yes
 * or no, an object, a distance or a point. Nothing is kept between calls, so they can be made in
 * any order.
 */
#include "framework/Common/ObjectSearcher.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace Velmora::ObjectSearcher {

namespace Physics = Engine::Physics;
namespace Physics2D = Engine::Physics2D;
using Engine::LayerMask;
using Engine::Vec2;
using Engine::Vec3;

std::optional<Colliders> GetObject(Form form, Vec3 center, Vec3 halfExtents, Vec3 direction, LayerMask layerMask) {
    switch (form) {
    case Form::Sphere:
        return OverlapSphere(center, halfExtents.x, layerMask);
    case Form::Box:
        return OverlapBox(center, halfExtents, direction, layerMask);
    default:
        // No list means that no query was made, while an empty list means that the query found
        // nothing. Callers have to check for the first before they read the second.
        return std::nullopt;
    }
}

Colliders OverlapSphere(Vec3 center, float radius, LayerMask layerMask) {
    return Physics::OverlapSphere(center, radius, layerMask);
}

Colliders OverlapBox(Vec3 center, Vec3 halfExtents, Vec3 direction, LayerMask layerMask) {
    return Physics::OverlapBox(center, halfExtents, Engine::FromEuler(direction), layerMask);
}

bool HasObject(Vec3 center, Vec3 direction, float distance, LayerMask layerMask) {
    return Physics::Raycast({center, direction}, distance, layerMask).has_value();
}

bool HasObject(Form form, Vec3 center, Vec3 halfExtents, Vec3 direction, float distance, LayerMask layerMask) {
    switch (form) {
    case Form::Sphere:
        // The overlap finds what the sphere touches where it starts, and the cast covers the way
        // from there. When the overlap finds something, the cast is skipped.
        return !OverlapSphere(center, halfExtents.x, layerMask).empty() ||
               Physics::SphereCast({center, direction}, halfExtents.x, distance, layerMask);
    case Form::Box:
        // For a box, `direction` is the way it travels here, whereas `GetObject` reads the same
        // parameter as Euler angles.
        return HasObjectInBox(center, halfExtents, direction, distance, layerMask);
    default:
        return HasObject(center, direction, distance, layerMask);
    }
}

Engine::Ref<Engine::SceneObject> RaycastHit(Form form, Vec3 origin, Vec3 halfExtents, Vec3 direction, float distance,
                                            LayerMask layerMask) {
    // Only the heading of `direction` counts, so an offset such as (0, 0, 5) works as well as (0,
    // 0, 1), and `distance` alone sets the reach.
    const Engine::Ray ray{origin, Engine::Normalized(direction)};
    const auto hit = form == Form::Sphere ? Physics::SphereCast(ray, halfExtents.x, distance, layerMask)
                                          : Physics::Raycast(ray, distance, layerMask);
    return hit ? &hit->collider->Owner() : nullptr;
}

bool HasObjectInBox(Vec3 origin, Vec3 halfExtents, Vec3 direction, float distance, LayerMask layerMask) {
    return Physics::BoxCast({origin, direction}, halfExtents, distance, layerMask).has_value();
}

std::optional<Colliders> GetObjects2d(Form form, Vec2 center, Vec2 halfExtents, Vec2 direction, float distance,
                                      float angle, LayerMask layerMask) {
    // `direction` and `distance` serve only the point's ray, and `angle` only the box. The circle
    // and the box are tested in place and do not travel.
    switch (form) {
    case Form::Sphere:
        return Physics2D::OverlapCircle(center, halfExtents.x, layerMask);
    case Form::Box:
        return Physics2D::OverlapBox(center, halfExtents, angle, layerMask);
    default:
        if (const auto hit = Physics2D::Raycast(center, direction, distance, layerMask)) {
            // A ray reports a single hit, so this list holds exactly one collider.
            return Colliders{hit->collider};
        }
        return std::nullopt;
    }
}

bool HasObject2d(Form form, Vec2 center, Vec2 halfExtents, Vec2 direction, float distance, LayerMask layerMask) {
    switch (form) {
    case Form::Sphere:
        return !Physics2D::OverlapCircle(center, halfExtents.x, layerMask).empty() ||
               Physics2D::CircleCast(center, halfExtents.x, direction, distance, layerMask);
    case Form::Box:
        // The box is cast with angle 0, since this function takes no angle as `GetObjects2d` does.
        return Physics2D::BoxCast(center, halfExtents, 0, direction, distance, layerMask).has_value();
    default:
        return Physics2D::Raycast(center, direction, distance, layerMask).has_value();
    }
}

float GetDistance(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layerMask) {
    const auto hit = Physics2D::Raycast(origin, direction, maxDistance, layerMask);
    // Test for a negative result and not for zero, since 0 is a possible distance for a hit right
    // at the origin.
    return hit ? hit->distance : -1;
}

Vec2 GetPoint(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layerMask) {
    const auto hit = Physics2D::Raycast(origin, direction, maxDistance, layerMask);
    // A hit at (0, 0) gives this value too. `GetDistance` with the same arguments tells the two
    // apart by its -1.
    return hit ? hit->point : Vec2(0);
}

} // namespace Velmora::ObjectSearcher
