/*
 * Pushes its body with the same torque in each frame and controls the speed solely through the cap
 * on angular velocity. Slowing or stopping therefore leaves Roll running, and raising the cap
 * again is enough to resume.
 */
#include "game/Parts/Gears/Rotator.h"

namespace {

constexpr float SlowedRate = 0.4f;

} // namespace

void Rotator::Describe(Engine::Fields<Rotator>& fields) {
    fields.Add("maxAngularVelocity", &Rotator::maxAngularVelocity)
        .Add("torque", &Rotator::torque)
        .Add("slowingOnHang", &Rotator::slowingOnHang);
}

void Rotator::OnStart() {
    tr = GetComponent<Engine::RigidBody>();
    angularVel = maxAngularVelocity;
    StartRoutine(Roll());
}

Engine::Routine Rotator::Roll() {
    ChangeSpeed(1);
    while (true) {
        tr->AddTorque(torque, Engine::ForceMode::VelocityChange);
        co_await Engine::NextFrame{};
    }
}

void Rotator::ChangeSpeed(float rate) {
    // Empty until OnStart has run; a call before that has no effect, and Roll begins at the full
    // rate.
    if (tr) {
        tr->SetMaxAngularVelocity(angularVel * rate);
    }
}

void Rotator::OnUserPlaying() {
    if (slowingOnHang) {
        ChangeSpeed(SlowedRate);
    }
}

void Rotator::OnUserUnPlaying() {
    if (slowingOnHang) {
        ChangeSpeed(1);
    }
}
