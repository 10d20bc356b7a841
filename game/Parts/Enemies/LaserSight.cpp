/*
 * Draws the sniper's aim late in each frame, from the same line and hit that he fires by. While he
 * is not aiming, the beam and the spot are switched off and nothing is moved.
 */
#include "game/Parts/Enemies/LaserSight.h"

#include "game/Parts/World.h"

namespace {

/// The length of a beam that meets nothing: to the edge of the screen and beyond.
constexpr float OpenRange = 12;

} // namespace

void LaserSight::Describe(Engine::Fields<LaserSight>& fields) {
    fields.Add("sniper", &LaserSight::sniper)
        .Add("swivel", &LaserSight::swivel)
        .Add("beam", &LaserSight::beam)
        .Add("spot", &LaserSight::spot);
}

void LaserSight::OnLateUpdate() {
    const bool isOn = sniper->IsAiming();
    beam->SetActive(isOn);
    spot->SetActive(isOn);
    if (!isOn) {
        return;
    }
    const Engine::Ray line = sniper->LineOfFire();
    const auto hit = sniper->FirstInLine();
    // The box cast can touch beside the centre line; the dot keeps the part along it, so a hit 3
    // ahead and 0.1 aside gives 3.
    const float length = hit ? glm::dot(hit->point - line.origin, line.direction) : OpenRange;

    swivel->SetRotation(Engine::LookRotation(line.direction, World::Up));
    beam->SetPose(line.origin, swivel->Rotation());
    beam->SetLocalScale({1, 1, length});
    spot->SetPosition(line.At(length));
}
