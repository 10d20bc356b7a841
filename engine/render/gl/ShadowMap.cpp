/*
 * Draws the shadow casters into a small map as the light sees them, blurs it across and then up,
 * and hands it to lit programs. Render has to come before Apply: it first calls Fit, which sets
 * the matrix, the texel size and the depth range that Apply passes on. Depths in the map run from
 * 0 to 1, so lengths in the world are divided by the depth range before they are compared with it.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

namespace Engine::Gl {
namespace {

constexpr int TextureUnit = 1;
constexpr float FinestTexel = 0.001f;

// In texels.
constexpr float BlurWidth = 4.5f;
constexpr float Margin = 6; ///< Kept clear, since the border is what lies beyond the map.
constexpr float LongestSide = 640;
constexpr float SizeStep = 32;
constexpr float Lift = 1.2f; ///< Of a surface along its normal, so that it does not shade itself.
constexpr float ShadowStart = 0.5f;
constexpr float ShadowRamp = 3;

constexpr float DepthPrecision = 1.f / 255;

} // namespace

ShadowMap::ShadowMap()
    : caster(Shaders::MeshVertex, Shaders::CasterFragment, "#define CASTER"),
      blur(Shaders::CoverVertex, Shaders::BlurFragment) {}

void ShadowMap::Render(Quat lightRotation, const Extent& casters, float softness,
                       const std::function<void()>& drawCasters) {
    // Without casters, an extent of no size still gives a valid map of 32 by 32 texels: two
    // margins of 6 make 12, rounded up to one step.
    const glm::ivec2 size = Fit(lightRotation, casters.IsEmpty() ? Extent{Vec3(0), Vec3(0)} : casters, softness);
    map.Bind(size);
    // The blur passes clear nothing, so blending has to stay off for them too.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The cleared map says that no light is blocked, so Apply works without casters.
    if (casters.IsEmpty()) {
        return;
    }
    caster.Use();
    caster.Set("toShadow", toShadow);
    drawCasters();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noInputs);
    blur.Use();
    const auto blurInto = [&](Target& to, const Target& from, Vec2 direction) {
        to.Bind(size);
        from.BindAsTexture();
        blur.Set("texel", direction / Vec2(size));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // A pass cannot read the texture that it draws into, hence the second target. After two passes
    // the result is back in `map`, where Apply looks for it.
    blurInto(halfBlurred, map, {1, 0});
    blurInto(map, halfBlurred, {0, 1});
}

void ShadowMap::Apply(Program& program) const {
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    map.BindAsTexture();
    // Later texture binds go to unit 0 again and leave the map in place on its own unit.
    glActiveTexture(GL_TEXTURE0);
    program.Set("shadowMap", TextureUnit);
    program.Set("toShadow", toShadow);
    program.Set("shadowLift", Lift * texel);
    const float texelDepth = texel / depthRange;
    // The lower limit on the ramp keeps its reciprocal finite and small when a texel is a tiny
    // part of the depth range.
    program.Set("shadowRamp", Vec2(ShadowStart * texelDepth + DepthPrecision,
                                   1 / std::max(ShadowRamp * texelDepth, 4 * DepthPrecision)));
}

glm::ivec2 ShadowMap::Fit(Quat lightRotation, const Extent& casters, float softness) {
    texel = std::max(softness / BlurWidth, FinestTexel);
    // A softness of 0.16 gives texels of about 0.036. Casters 40 wide would need 1125 of them, so
    // the texel grows to 0.053 (750) and then 0.08 (500).
    while (std::max(casters.Size().x, casters.Size().y) / texel > LongestSide) {
        texel *= 1.5f;
    }
    // The map moves by whole texels, so that the shadow of what stands still does not shimmer.
    const Vec3 first = glm::floor(casters.min / texel) - Margin;
    // Whole steps keep the map's size the same while the casters' extent changes a little.
    const Vec3 size = glm::ceil((casters.max / texel + Margin - first) / SizeStep) * SizeStep;
    // Read from the right: the world is turned into the light's axes, moved so that `first` is at
    // 0, and scaled to 0..1.
    toShadow = glm::translate(glm::scale(Mat4(1), 1.f / (size * texel)), -first * texel) *
               glm::mat4_cast(glm::inverse(lightRotation));
    depthRange = size.z * texel;
    return {size.x, size.y};
}

} // namespace Engine::Gl
