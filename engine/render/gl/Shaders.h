/*
 * Holds GLSL sources without a version or precision line, since `Program` puts those and the
 * defines in front. Meshes go through `MeshVertex` to a lit or a caster shader, flat triangles
 * through `FlatVertex` to `FlatFragment`, and the last three fragment shaders each filter or copy
 * one picture. Both stages of a program must be built with the same defines, because these decide
 * what passes between them. Input locations must agree with the attributes that the passes set.
 * Mesh normals are turned by cofactors instead of the matrix itself, which keeps them upright to
 * the surface under uneven scaling, and the sign corrects them for mirroring.
 */
#pragma once

#include <string_view>

/// Colours stay in sRGB throughout, so that a lit surface shows the colour that its author wrote. What the fragment
/// shaders put out is multiplied by its alpha.
namespace Engine::Gl::Shaders {

/// For `LitFragment` and, with CASTER defined, for `CasterFragment`.
inline constexpr std::string_view MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in mat3x4 toWorld; // Its columns are the rows of the instance's matrix.
layout(location = 7) in vec4 instanceColor;
uniform mat4 toClip;
uniform mat4 toShadow;
uniform float shadowLift;
out vec3 vShadow;
#ifndef CASTER
out vec3 vNormal;
out vec4 vColor;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * toWorld;
#ifdef CASTER
    vShadow = (toShadow * vec4(world, 1.0)).xyz;
    gl_Position = vec4(vShadow * 2.0 - 1.0, 1.0);
#else
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vNormal = normalize(normal * cofactors) * sign(dot(x, cofactors[0]));
    vColor = color * instanceColor;
    vShadow = (toShadow * vec4(world + vNormal * shadowLift, 1.0)).xyz;
    gl_Position = toClip * vec4(world, 1.0);
#endif
#ifdef TEXTURED
    vUv = vec2(uv.x, 1.0 - uv.y);
#endif
}
)";

/// See `ShadowMap` for what the two channels mean.
inline constexpr std::string_view CasterFragment = R"(
in vec3 vShadow;
out vec4 result;

void main() {
    result = vec4(1.0, vShadow.z, 0.0, 0.0);
}
)";

// The shadow map's second channel is taken as depth times coverage, so the difference is the gap
// behind the caster times coverage: no division is needed, and no caster gives no shadow. Direct
// light is 1 face on, 0.3 / 1.3 = 0.23 edge on, and 0 once the cosine reaches -0.3. Shade darkens
// a colour's weak channels most and leaves a full one alone, which saturates it. Gloss narrows the
// highlight: it ends where the cosine falls short of 1 by 1/4 at gloss 0, by 1/18 at gloss 1.
// `surface.a` stands for white here, as colours are already multiplied; a glow of 1 shows the
// surface unlit.
inline constexpr std::string_view LitFragment = R"(
in vec3 vShadow;
in vec3 vNormal;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D picture;
#endif
uniform sampler2D shadowMap;
uniform vec2 shadowRamp; // The gap at which a shadow begins, and one over the further gap at which it is full.
uniform float shadowStrength;
uniform vec3 toLight, toViewer, toHighlight, up;
uniform vec3 lightColor, sky, ground;
uniform float gloss, glow;
out vec4 result;

const float Wrap = 0.3;      // How far the light reaches round a shape.
const float Richness = 0.32; // How much more saturated the shade is than the light.

void main() {
    vec4 surface = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURED
    surface *= texture(picture, vUv);
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);

    vec2 casters = texture(shadowMap, vShadow.xy).rg;
    float shadow = clamp((casters.r * (vShadow.z - shadowRamp.x) - casters.g) * shadowRamp.y, 0.0, casters.r);
    float sun = 1.0 - shadow * shadowStrength;
    float direct = max(dot(normal, toLight) + Wrap, 0.0) / (1.0 + Wrap) * sun;

    vec3 light = mix(ground, sky, dot(normal, up) * 0.5 + 0.5) + lightColor * direct;
    float shade = max(1.0 - direct * 1.2, 0.0);
    light *= 1.0 - Richness * shade * (surface.a - surface.rgb);

    float spot = max(1.0 - (1.0 - dot(normal, toHighlight)) * (4.0 + 14.0 * gloss), 0.0);
    float rim = 1.0 - abs(dot(normal, toViewer));
    float shine = gloss * (0.9 * spot * spot * spot * sun + 0.35 * rim * rim * rim);
    vec3 lit = surface.rgb * light;
    lit += (surface.a - lit) * shine;

    result = vec4(mix(lit, surface.rgb, glow), surface.a);
}
)";

// Texture coordinates count up from the bottom left, while the picture's top row is sampled at 0,
// hence the flipped v. Colours are multiplied by alpha before they are interpolated, so a corner
// that is fully clear adds none of its own colour to the blend between corners.
inline constexpr std::string_view FlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColor = vec4(color.rgb * color.a, color.a);
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// The product stays multiplied by its alpha only if the texture is too: a texel of (0.5, 0, 0,
// 0.5) under half-clear white gives (0.25, 0, 0, 0.25).
inline constexpr std::string_view FlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 result;

void main() {
#ifdef TEXTURED
    result = texture(picture, vUv) * vColor;
#else
    result = vColor;
#endif
}
)";

/// One triangle over the whole viewport, from three vertices with no inputs.
inline constexpr std::string_view CoverVertex = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fits `CoverVertex`, whose corners (-1, -1), (3, -1) and (-1, 3) make `vUv` run from 0 to 1
// across the viewport. It is not flipped, so a picture that GL itself drew is copied the right way
// up.
inline constexpr std::string_view CopyFragment = R"(
in vec2 vUv;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, vUv);
}
)";

/// A bell curve over seven texels in a line, from four reads that fall between them.
inline constexpr std::string_view BlurFragment = R"(
in vec2 vUv;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;

void main() {
    result = (texture(picture, vUv + 0.615 * texel) + texture(picture, vUv - 0.615 * texel)) * 0.353 +
             (texture(picture, vUv + 2.25 * texel) + texture(picture, vUv - 2.25 * texel)) * 0.147;
}
)";

/// Finds which way an edge runs from the pixel's four neighbours, and blends along it.
inline constexpr std::string_view EdgeFilterFragment = R"(
in vec2 vUv;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;

vec4 At(vec2 offset) {
    return texture(picture, vUv + offset * texel);
}

// Unfiltered reads are far cheaper for a software renderer.
vec4 Neighbour(ivec2 offset) {
    ivec2 last = textureSize(picture, 0) - 1;
    return texelFetch(picture, clamp(ivec2(vUv / texel) + offset, ivec2(0), last), 0);
}

void main() {
    vec4 dx = Neighbour(ivec2(1, 0)) - Neighbour(ivec2(-1, 0));
    vec4 dy = Neighbour(ivec2(0, 1)) - Neighbour(ivec2(0, -1));
    // The direction in which the colour changes most, whichever channels carry the change.
    float xx = dot(dx, dx), yy = dot(dy, dy), xy = dot(dx, dy);
    vec2 across = xx > yy ? vec2(xx, xy) : vec2(xy, yy);
    vec2 along = vec2(-across.y, across.x) / (max(xx, yy) + 0.002);
    float slope = min(abs(along.x), abs(along.y));
    along *= mix(1.4, 0.5, min(slope * 1.5, 1.0));
    result = (At(along) + At(-along)) * 0.5;
}
)";

} // namespace Engine::Gl::Shaders
