#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/gl/Objects.h"

#include <functional>

namespace Engine::Gl {

/// Soft shadows that cost one texture read for each pixel.
///
/// The casters are drawn as the light sees them into a small picture, which is then blurred. Its red is the share of
/// the light that they block, and its green that share times their mean depth; a surface is shaded by the red as far
/// as it lies behind that depth.
class ShadowMap {
public:
    ShadowMap();

    /// `casters` bounds them in the light's axes, and `drawCasters` draws them with the program in use.
    void Render(Quat lightRotation, const Extent& casters, float softness, const std::function<void()>& drawCasters);
    /// Sets the lit program in use up to read the map.
    void Apply(Program& program) const;

private:
    glm::ivec2 Fit(Quat lightRotation, const Extent& casters, float softness);

    Program caster;
    Program blur;
    Target map{{.hasDepth = true}};
    Target halfBlurred{{}};
    Name noInputs{Kind::VertexArray};
    Mat4 toShadow{1}; ///< From the world to the map's texture coordinates and depth, each in 0..1.
    float texel = 1;  ///< World units.
    float depthRange = 1;
};

} // namespace Engine::Gl
