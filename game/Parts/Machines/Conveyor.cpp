#include "game/Parts/Machines/Conveyor.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"

using Engine::RigidBody;

void Conveyor::Describe(Engine::Fields<Conveyor>& fields) {
    fields.Include<PoweredMachine>()
        .Add("IsOn", &Conveyor::isOn)
        .Add("maxDriveSpeed", &Conveyor::maxDriveSpeed)
        .Add("_forcePower", &Conveyor::forcePower);
}

void Conveyor::EnableCallback() {
    driveDirection = observer->IsRollingRightDirection() ? Engine::Axis::X : -Engine::Axis::X;
    idealSpeed = maxDriveSpeed;
    Engine::Log::Info("enable conveyor");
}

void Conveyor::DisableCallback() {
    idealSpeed = 0;
    Engine::Log::Info("disable conveyor");
}

void Conveyor::OnCollisionEnter(const Engine::Collision& collision) {
    if (const auto body = collision.collider.GetComponent<RigidBody>()) {
        rigidbodies.push_back(body);
        Engine::Log::Info("add:{}", body->Name());
    }
}

void Conveyor::OnCollisionExit(const Engine::Collision& collision) {
    const auto body = collision.collider.GetComponent<RigidBody>();
    if (const auto entry = std::ranges::find(rigidbodies, body); body && entry != rigidbodies.end()) {
        rigidbodies.erase(entry);
        Engine::Log::Info("exit:{}", body->Name());
    }
}

void Conveyor::OnFixedUpdate() {
    if (!isOn) {
        return;
    }
    currentSpeed = Engine::Lerp(currentSpeed, idealSpeed, Engine::Time::FixedDelta);
    // A ball that goes back to its pool leaves without an exit.
    std::erase_if(rigidbodies, [](const auto& body) { return !body || !body->Owner().IsActive(); });
    for (const auto& body : rigidbodies) {
        if (glm::dot(body->Velocity(), driveDirection) < std::abs(currentSpeed)) {
            body->AddForce(driveDirection * forcePower, Engine::ForceMode::Acceleration);
        }
    }
}
