#pragma once

#include "engine/physics/simulation/Shape.h"

#include <optional>
#include <span>

namespace Engine::Simulation {

/// How a body's mass lies in its solid shapes, as they stand now.
struct MassLayout {
    /// `center` is where the centre has to be, if it is not free to follow the shapes; `origin` serves when there is
    /// no solid.
    static MassLayout Of(std::span<Shape* const> shapes, std::optional<Vec3> center, Vec3 origin);

    Vec3 center{0};
    Vec3 spread{0}; ///< The inertia about each world axis, for each unit of mass.
};

} // namespace Engine::Simulation
