#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Shape.h"

#include <optional>
#include <vector>

namespace Engine::Simulation {

/// A solid that is not in the world, with which to feel for those that are. One with a place or a size that is not
/// finite finds nothing.
class Probe {
public:
    Probe(ColliderGeometry geometry, Vec3 position, Quat rotation = NoRotation);

    /// Where it would first meet `shape` on its way along `direction`, which has length 1.
    std::optional<Hit> Cast(const Shape& shape, Vec3 direction, float maxDistance) const;

    // These ask the world of the current app.

    std::vector<Hit> CastAll(Vec3 direction, float maxDistance, LayerMask layers, Physics::Triggers triggers) const;
    std::optional<Hit> CastNearest(Vec3 direction, float maxDistance, LayerMask layers,
                                   Physics::Triggers triggers) const;
    std::vector<Ref<Collider>> OverlapAll(LayerMask layers) const;

private:
    std::optional<Solid> solid;
};

} // namespace Engine::Simulation
