/*
 * Swings two arms apart or together as mirror images, and remembers the last order so that
 * repeating it starts no new movement.
 */
#include "game/Parts/Chains/ArmHand.h"

namespace {

constexpr float OpenDegrees = 30;
constexpr float MoveSeconds = 0.15f;

} // namespace

void ArmHand::Describe(Engine::Fields<ArmHand>& fields) {
    fields.Add("leftArm", &ArmHand::leftArm)
        .Add("rightArm", &ArmHand::rightArm)
        .Add("isOpenOnCreate", &ArmHand::isOpenOnCreate);
}

void ArmHand::OnCreate() {
    if (isOpenOnCreate) {
        Open();
    }
}

void ArmHand::Open() {
    if (!std::exchange(opening, true)) {
        Spread(OpenDegrees);
    }
}

void ArmHand::Close(bool isForce) {
    // The exchange stands first so that the flag is cleared even when forced. `Close(true)` on
    // closed claws still sends both arms to 0.
    if (std::exchange(opening, false) || isForce) {
        Spread(0);
    }
}

void ArmHand::Spread(float degrees) {
    leftArm->UpdateLocalRotation(Engine::Vec3{0, -degrees, 0}, MoveSeconds);
    rightArm->UpdateLocalRotation(Engine::Vec3{0, degrees, 0}, MoveSeconds);
}
