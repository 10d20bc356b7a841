/*
 * Keeps colliders registered with the simulation world while they are in the scene, with friction
 * and bounce put in range first.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Checks.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/World.h"

namespace Engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger)
        .Add("center", &Collider::center)
        .Add("friction", &Collider::friction)
        .Add("bounce", &Collider::bounce);
}

Ref<RigidBody> Collider::Body() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        // A disabled body is passed over and the search goes on upwards, so the collider may
        // belong to a body further up.
        if (const auto body = object->GetComponent<RigidBody>(); body && body->IsEnabled()) {
            return body;
        }
    }
    return {};
}

void Collider::SetCenter(Vec3 value) {
    if (CheckFinite(*this, "centre", value)) {
        center = value;
        Reshape();
    }
}

void Collider::OnJoinWorld() {
    // Values from data have not gone through a check yet. Bad ones become 0; a bounce of 1.5
    // becomes 1.
    if (!CheckNotNegative(*this, "friction", friction)) {
        friction = 0;
    }
    bounce = CheckNotNegative(*this, "bounce", bounce) ? Clamp01(bounce) : 0;
    Simulation::World::Instance().Add(*this);
}

void Collider::OnLeaveWorld() {
    Simulation::World::Instance().Remove(*this);
}

void Collider::OnRearranged() {
    Simulation::World::Instance().MarkRearranged();
}

} // namespace Engine
