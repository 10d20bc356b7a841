/*
 * Drives a rotor from a per-frame routine that eases the speed toward a target, turns the rotor
 * and reports the crossing of two thresholds through Launch and Stop. The power callbacks only set
 * a target speed for the routine to read.
 */
#include "game/Parts/Machines/PoweredRotor.h"

#include "engine/core/Time.h"

namespace {

constexpr float Responsiveness = 5; ///< The share of the gap to the target speed that it closes, per second.
constexpr float SlowestSpeed = 0.1f;

// Shares of the full speed.
constexpr float LaunchRate = 0.8f;
constexpr float StopRate = 0.2f;

} // namespace

void PoweredRotor::Describe(Engine::Fields<PoweredRotor>& fields) {
    fields.Include<PoweredMachine>()
        .Add("maxRollingSpeed", &PoweredRotor::maxRollingSpeed)
        .Add("isClockwise", &PoweredRotor::isClockwise);
}

void PoweredRotor::OnStart() {
    PoweredMachine::OnStart();
    StartRoutine(Roll());
}

Engine::Routine PoweredRotor::Roll() {
    float speed = 0;
    while (true) {
        const float delta = Engine::Time::Delta();
        // At 60 frames a second each step closes 5/60, about 8%, of the remaining gap.
        speed = Engine::Lerp(speed, TargetSpeed(), Responsiveness * delta);
        if (speed > SlowestSpeed) {
            Turn(delta * (isClockwise ? speed : -speed));
        }
        // With a full speed of 800, it launches above 640 and stops below 160. The wide gap keeps
        // a wavering speed from setting off both in turn.
        if (!launching && speed > LaunchRate * maxRollingSpeed) {
            launching = true;
            Launch();
        } else if (launching && speed < StopRate * maxRollingSpeed) {
            launching = false;
            Stop();
        }
        co_await Engine::NextFrame{};
    }
}
