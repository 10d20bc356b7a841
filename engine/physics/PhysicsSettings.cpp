/*
 * Loads the physics settings and rejects those that the solver could not work with. The layer
 * matrix is filled from both sides, so that whether two layers meet does not depend on which of
 * them is asked.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fmt/core.h>

namespace Engine {

void LayerMatrix::Read(const Reader& reader) {
    for (const auto& [name, member] : reader.Members()) {
        Layer layer;
        try {
            layer = Layer::Named(name);
        } catch (const std::exception& error) {
            // Reports a bad layer name through the member that holds it, so that the error belongs
            // to that entry.
            member.Fail(error.what());
        }
        const auto others = member.As<LayerMask>();
        // Bits are added, not assigned, because an earlier entry may already have set some in this
        // row.
        passing[static_cast<std::size_t>(layer.index)] |= others.bits;
        for (std::size_t other = 0; other < passing.size(); ++other) {
            if (others.Has({static_cast<int>(other)})) {
                // If layer 3 lists layer 5, row 3 gets bit 5 above and row 5 gets bit 3 here.
                passing[other] |= 1U << layer.index;
            }
        }
    }
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("gravity", &PhysicsSettings::gravity)
        .Add("subSteps", &PhysicsSettings::subSteps)
        .Add("iterations", &PhysicsSettings::iterations)
        .Add("passThrough", &PhysicsSettings::passThrough);
}

void PhysicsSettings::OnLoaded(const Reader& reader) const {
    if (!IsFinite(gravity)) {
        reader.Fail("gravity must be finite");
    }
    constexpr int FewestStableIterations = 6;
    if (subSteps < 1 || iterations < FewestStableIterations) {
        reader.Fail(fmt::format("subSteps must be at least 1, and iterations at least {}", FewestStableIterations));
    }
}

} // namespace Engine
