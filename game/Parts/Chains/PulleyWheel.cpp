/*
 * Spins the wheel in each frame at the rate of the first chain link found within its radius.
 */
#include "game/Parts/Chains/PulleyWheel.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/Parts/World.h"

void PulleyWheel::OnUpdate() {
    const Engine::Vec3 axle = World::Flat(Owner().Position());
    for (const auto& collider : Engine::Physics::OverlapSphere(axle, radius)) {
        if (collider->Owner().HasTag(Tags::ChainChild)) {
            const Engine::Vec3 arm = collider->Owner().Position() - axle;
            // Only motion across the arm counts: a link 0.3 from the axle that crosses at 0.6
            // gives 0.18 / 0.09 = 2 radians per second.
            const float radiansPerSecond = glm::cross(arm, collider->Body()->Velocity()).y / glm::dot(arm, arm);
            Owner().Rotate({0, glm::degrees(radiansPerSecond) * Engine::Time::Delta(), 0});
            // One link sets the speed; adding the others would turn the wheel too far.
            return;
        }
    }
}
