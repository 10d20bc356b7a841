/*
 * Looks along the gun's line in each update while he aims, and fires when the first thing met is a
 * human. The shot sets `isShoted`, which ends the aiming for good.
 */
#include "game/Parts/Enemies/Sniper.h"

#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/World.h"

using Engine::Vec3;

namespace {

constexpr float BarrelLength = 0.3f;
constexpr Vec3 ShotHalfExtents{0.1f, 0.5f, 0.1f};

} // namespace

void Sniper::OnUpdate() {
    if (IsAiming()) {
        Aim();
    }
}

void Sniper::Aim() {
    if (const auto human = HumanInLine()) {
        Shoot();
        human->Knockdown(true);
        isShoted = true;
    }
}

Engine::Ray Sniper::LineOfFire() const {
    const Vec3 muzzle = gunTrans->Position() + gunTrans->Forward() * BarrelLength;
    return {muzzle, Engine::Normalized(World::Flat(target ? target->Position() - muzzle : gunTrans->Forward()))};
}

std::optional<Engine::Hit> Sniper::FirstInLine() const {
    return Engine::Physics::BoxCast(LineOfFire(), ShotHalfExtents);
}

Engine::Ref<PlayerCharactor> Sniper::HumanInLine() const {
    const auto hit = FirstInLine();
    // The first hit decides: another object in front of a human gives an empty result.
    return hit ? hit->collider->GetComponent<PlayerCharactor>() : nullptr;
}
