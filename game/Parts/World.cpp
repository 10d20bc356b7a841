/*
 * Measures the drop to the floor with a downward ray that hits the Floor layer alone.
 */
#include "game/Parts/World.h"

#include "engine/physics/Physics.h"

std::optional<float> World::FloorDistance(Engine::Vec3 point) {
    const auto hit = Engine::Physics::Raycast({point, Down}, CastRange, Engine::LayerMask::Of({Layers::Floor}));
    return hit ? std::optional(hit->distance) : std::nullopt;
}
