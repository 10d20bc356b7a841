/*
 * Turns the spin of a body into on and off events. A routine samples the power each frame, and a
 * change counts only if a second sample after a short wait agrees. With the default thresholds of
 * 4 and 0.5, a power between the two keeps the present state.
 */
#include "game/Parts/Machines/WorkingObserver.h"

namespace {

// From the first sample to the one that confirms it.
constexpr float EnableSeconds = 0.3f;
constexpr float DisableSeconds = 0.25f;

} // namespace

void WorkingObserver::Describe(Engine::Fields<WorkingObserver>& fields) {
    fields.Add("enableThreshold", &WorkingObserver::enableThreshold)
        .Add("disableThreshold", &WorkingObserver::disableThreshold);
}

void WorkingObserver::OnCreate() {
    myRb = GetComponent<Engine::RigidBody>();
    StartRoutine(Observe());
}

float WorkingObserver::CurrentPower() const {
    const Engine::Vec3 spin = myRb->AngularVelocity();
    // A spin of 2 radians a second gives 4, which only equals the default switch-on threshold and
    // so does not pass it.
    return glm::dot(spin, spin);
}

float WorkingObserver::PowerRate() const {
    return std::abs(CurrentPower() / enableThreshold);
}

Engine::Routine WorkingObserver::Observe() {
    while (true) {
        co_await Engine::NextFrame{};
        if (!isEnable && CurrentPower() > enableThreshold) {
            co_await Engine::Seconds{EnableSeconds};
            // Only the two ends of the wait are sampled, so a dip in between goes unnoticed.
            if (CurrentPower() > enableThreshold) {
                Enable();
            }
        }
        if (isEnable && CurrentPower() < disableThreshold) {
            co_await Engine::Seconds{DisableSeconds};
            if (CurrentPower() < disableThreshold) {
                Disable();
            }
        }
    }
}

void WorkingObserver::Enable() {
    // The event goes out only on a real change; a call while already on does nothing.
    if (!std::exchange(isEnable, true)) {
        onEnableAction.Raise();
    }
}

void WorkingObserver::Disable() {
    if (std::exchange(isEnable, false)) {
        onDisableAction.Raise();
    }
}
