#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

/// Where a cast met a collider.
struct Hit {
    Ref<Collider> collider;
    Ref<RigidBody> body; ///< Empty for a static collider.
    Vec3 point{0};       ///< On the collider's surface.
    Vec3 normal{0};
    float distance = 0; ///< How far the cast had travelled.
};

/// Questions to the physics of the current app. They see poses set earlier in the same frame, and triggers unless told
/// otherwise. A cast ignores what it starts inside; its direction may have any length, and with none it hits nothing.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

enum class Triggers { Hit = 0, Ignore = 1 };

Vec3 Gravity();

std::optional<Hit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = LayerMask::All(),
                           Triggers triggers = Triggers::Hit);
std::optional<Hit> SphereCast(const Ray& ray, float radius, float maxDistance = Unlimited,
                              LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
/// Nearest first.
std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Unlimited,
                               LayerMask layers = LayerMask::All());
/// The box is not turned.
std::optional<Hit> BoxCast(const Ray& ray, Vec3 halfExtents, float maxDistance = Unlimited,
                           LayerMask layers = LayerMask::All());

// Colliders come in the order in which they entered the world.

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = NoRotation,
                                      LayerMask layers = LayerMask::All());

} // namespace Physics

} // namespace Engine
