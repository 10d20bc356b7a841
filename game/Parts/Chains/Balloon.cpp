/*
 * Pushes the balloon in every physics step: gravity is cancelled, and a free balloon gets
 * `floatPower` on top, while a held one gets 0 and hovers.
 */
#include "game/Parts/Chains/Balloon.h"

#include "engine/physics/Physics.h"
#include "game/Parts/World.h"

void Balloon::Describe(Engine::Fields<Balloon>& fields) {
    fields.Include<Chain>().Add("floatPower", &Balloon::floatPower).Add("balloonRb", &Balloon::balloonRb);
}

Engine::Vec3 Balloon::GetPower() {
    return -Engine::Physics::Gravity();
}

void Balloon::Float() {
    balloonRb->AddForce(GetPower() + World::Up * (hanging ? 0 : floatPower), Engine::ForceMode::Acceleration);
}
