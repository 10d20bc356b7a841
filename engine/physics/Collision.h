#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace Engine {

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0}; ///< Out of the other collider.
};

/// Two solids that have met or parted, as one of them sees it. Not to be kept past the callback.
struct Collision {
    Collider& collider;                 ///< The other one.
    Ref<RigidBody> body;                ///< The other one's; empty when it is static.
    std::vector<ContactPoint> contacts; ///< At least one on entry, none on exit.
    /// The other body's velocity as it arrived. By the time of the callback the blow has already slowed the body.
    Vec3 arrivalVelocity{0};

    /// The object of the other body, or of the other collider when it has none.
    SceneObject& Other() const { return body ? body->Owner() : collider.Owner(); }
};

} // namespace Engine
