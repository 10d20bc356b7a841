#pragma once

#include "engine/core/scene/SceneObject.h"

#include <optional>
#include <vector>

namespace Engine {
class Collider;
} // namespace Engine

/// Physics queries by shape. A sphere's radius is `halfExtents.x`.
namespace Velmora::ObjectSearcher {

enum class Form { Sphere = 0, Box = 1, Point = 2 };

using Colliders = std::vector<Engine::Ref<Engine::Collider>>;

/// What overlaps the shape; no list at all for a point. `direction` holds a box's Euler angles.
std::optional<Colliders> GetObject(Form form, Engine::Vec3 center, Engine::Vec3 halfExtents, Engine::Vec3 direction,
                                   Engine::LayerMask layerMask);
Colliders OverlapSphere(Engine::Vec3 center, float radius, Engine::LayerMask layerMask);
Colliders OverlapBox(Engine::Vec3 center, Engine::Vec3 halfExtents, Engine::Vec3 direction,
                     Engine::LayerMask layerMask);

/// Whether a ray hits something.
bool HasObject(Engine::Vec3 center, Engine::Vec3 direction, float distance, Engine::LayerMask layerMask);
/// Whether the shape hits something on its way; a sphere also counts what it starts in.
bool HasObject(Form form, Engine::Vec3 center, Engine::Vec3 halfExtents, Engine::Vec3 direction, float distance,
               Engine::LayerMask layerMask);
/// The object hit first. A box is cast as a ray.
Engine::Ref<Engine::SceneObject> RaycastHit(Form form, Engine::Vec3 origin, Engine::Vec3 halfExtents,
                                            Engine::Vec3 direction, float distance, Engine::LayerMask layerMask);
bool HasObjectInBox(Engine::Vec3 origin, Engine::Vec3 halfExtents, Engine::Vec3 direction, float distance,
                    Engine::LayerMask layerMask);

// The flat queries take (x, y) for the world's (x, z). In them a box's `halfExtents` is its whole size.

/// What overlaps the shape, a box being turned by `angle`; for a point, what its ray hits, or no list at all.
std::optional<Colliders> GetObjects2d(Form form, Engine::Vec2 center, Engine::Vec2 halfExtents, Engine::Vec2 direction,
                                      float distance, float angle, Engine::LayerMask layerMask);
bool HasObject2d(Form form, Engine::Vec2 center, Engine::Vec2 halfExtents, Engine::Vec2 direction, float distance,
                 Engine::LayerMask layerMask);
/// -1 when the ray hits nothing.
float GetDistance(Engine::Vec2 origin, Engine::Vec2 direction, float maxDistance, Engine::LayerMask layerMask);
/// Zero when the ray hits nothing.
Engine::Vec2 GetPoint(Engine::Vec2 origin, Engine::Vec2 direction, float maxDistance, Engine::LayerMask layerMask);

} // namespace Velmora::ObjectSearcher
