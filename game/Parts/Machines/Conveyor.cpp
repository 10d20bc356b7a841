/*
 * Pushes the bodies that touch a belt until they move as fast as the belt does. The callbacks only
 * choose a target speed, and each physics step eases the current speed toward it. The direction is
 * read when the belt is enabled and kept when it is disabled, so a belt that runs down still
 * drives the same way. Collision events keep the list of bodies.
 */
#include "game/Parts/Machines/Conveyor.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"

using Engine::RigidBody;

namespace {

/// A belt that runs down stops at this speed. It would never quite reach 0, and go on nudging whatever rests on it.
constexpr float CrawlSpeed = 0.1f;

} // namespace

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
        // Removes a single entry, so a body with two touching colliders is still driven until both
        // have left.
        rigidbodies.erase(entry);
        Engine::Log::Info("exit:{}", body->Name());
    }
}

void Conveyor::OnFixedUpdate() {
    if (!isOn) {
        return;
    }
    // Covers a share of the gap in each step: at 0.02 s, a belt bound for 3 goes from 0 to 0.06
    // and then to about 0.119.
    currentSpeed = Engine::Lerp(currentSpeed, idealSpeed, Engine::Time::FixedDelta);
    // The test of idealSpeed lets a starting belt through, as its first steps are below CrawlSpeed
    // too.
    if (idealSpeed == 0 && currentSpeed < CrawlSpeed) {
        currentSpeed = 0;
    }
    // A ball that goes back to its pool leaves without an exit.
    std::erase_if(rigidbodies, [](const auto& body) { return !body || !body->Owner().IsActive(); });
    for (const auto& body : rigidbodies) {
        // Compares only the speed along the belt. Without the test for 0, a stopped belt would
        // still push a body that moves against driveDirection.
        if (currentSpeed != 0 && glm::dot(body->Velocity(), driveDirection) < std::abs(currentSpeed)) {
            body->AddForce(driveDirection * forcePower, Engine::ForceMode::Acceleration);
        }
    }
}
