/*
 * Shows power by tint and belt motion by animation: the lamp reacts to its sensor's events, while
 * the tread polls its conveyor on every update.
 */
#include "game/Parts/Machines/Indicators.h"

#include "engine/render/Renderer.h"

void PowerLamp::Describe(Engine::Fields<PowerLamp>& fields) {
    fields.Include<PoweredMachine>().Add("onColor", &PowerLamp::onColor).Add("offColor", &PowerLamp::offColor);
}

void PowerLamp::Show(Engine::Color color) {
    GetComponent<Engine::Renderer>()->SetTint(color);
}

void ConveyorTread::OnUpdate() {
    const auto animator = GetComponent<Engine::Animator>();
    // A drive of exactly 0 along X counts as "Right".
    const std::string_view state = conveyor->DriveDirection().x < 0 ? "Left" : "Right";
    if (animator->State() != state) {
        animator->Play(state);
    }
    animator->SetSpeed(conveyor->CurrentSpeed());
}
