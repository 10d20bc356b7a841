#include "game/Parts/Gears/FixGear.h"

namespace {

constexpr float BrakingDrag = 50;

} // namespace

void FixGear::OnUserPlaying() {
    const auto body = GetComponent<Engine::RigidBody>();
    // A drag may begin twice before it ends, when a touch was cancelled.
    prevDragValue = prevDragValue.value_or(body->AngularDrag());
    body->SetAngularDrag(BrakingDrag);
}

void FixGear::OnUserUnPlaying() {
    if (const auto drag = std::exchange(prevDragValue, std::nullopt)) {
        GetComponent<Engine::RigidBody>()->SetAngularDrag(*drag);
    }
}
