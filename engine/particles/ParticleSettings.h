#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/scene/Layer.h"
#include "engine/particles/FloatRange.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <vector>

namespace Engine {

/// What data says about a particle system. Lengths are world units whatever the object's scale; times are seconds.
struct ParticleSettings {
    static void Describe(Fields<ParticleSettings>& fields);

    // When.
    bool autoPlay = false; ///< Plays whenever it is enabled.
    float delay = 0;
    float duration = 0; ///< Of the emission, or of one round of a loop.
    bool loop = false;
    int burst = 0;  ///< Particles at the start of each round.
    float rate = 0; ///< Particles a second.
    int maxParticles = 400;

    // Where, along the object's own axes.
    Vec3 box{0};      ///< Particles start anywhere in a box of this size,
    float radius = 0; ///< and up to this far from there.
    Vec3 direction = Axis::Z;
    float spread = 0; ///< Degrees by which a particle may stray from the direction; 180 is all round.

    // Drawn for each particle.
    FloatRange life{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.1f, 0.1f};
    FloatRange spin; ///< Degrees a second. A particle that spins also starts at a random angle.
    std::vector<Color> colors;

    // Over its life.
    Vec3 gravity{0};           ///< In the world.
    float drag = 0;            ///< How fast speed is lost: in 1 / drag seconds about two thirds of it.
    float wobble = 0;          ///< The speed of a swaying to and fro.
    std::optional<Curve> grow; ///< A factor of the size, over 0..1.
    std::vector<Color> tints;  ///< Factors of the colour, evenly spaced.
    LayerMask hits;

    // The look: a mesh or a sprite that faces the camera, about one unit wide at size 1.
    Asset<Mesh> mesh;
    Asset<Sprite> sprite;
    float stretch = 0; ///< Above 0, a particle points along its way, longer by this much for each unit of speed.
};

} // namespace Engine
