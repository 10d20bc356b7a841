#pragma once

#include "engine/core/data/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The look of a surface. Its colour is multiplied with the texture's, the mesh's and the renderer's tint.
struct Material {
    static void Describe(Fields<Material>& fields);
    /// Plain white with a gentle gloss.
    static const Asset<Material>& Default();

    Color color;
    Asset<Texture> texture;
    float gloss = 0.3f; ///< From 0, matt, to 1, polished.
    float glow = 0;     ///< From 0, lit by the scene, to 1, showing its own colour whatever the light.
};

} // namespace Engine
