#include "game/Parts/Machines/Indicators.h"

void ConveyorTread::OnUpdate() {
    const auto animator = GetComponent<Engine::Animator>();
    const std::string_view state = conveyor->DriveDirection().x < 0 ? "Left" : "Right";
    if (animator->State() != state) {
        animator->Play(state);
    }
    animator->SetSpeed(conveyor->CurrentSpeed());
}
