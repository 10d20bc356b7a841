#pragma once

#include "engine/core/data/Fields.h"
#include "engine/core/scene/Layer.h"

#include <array>

namespace Engine {

/// Which layers meet, to collide or to set off triggers. In data: for each layer, those that pass through it.
class LayerMatrix {
public:
    LayerMask MetBy(Layer layer) const { return {~passing[static_cast<std::size_t>(layer.index)]}; }
    void Read(const Reader& reader);

private:
    std::array<std::uint32_t, 32> passing{};
};

/// The content of "Settings/Physics".
struct PhysicsSettings {
    static void Describe(Fields<PhysicsSettings>& fields);
    void OnLoaded(const Reader& reader) const;

    Vec3 gravity{0, 0, -9.81f};
    int subSteps = 12;  ///< In each fixed step. More make chains stiffer.
    int iterations = 8; ///< Of the solver, in each sub-step.
    LayerMatrix passThrough;
};

} // namespace Engine
