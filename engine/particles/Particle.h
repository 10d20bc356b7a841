#pragma once

#include "engine/particles/ParticleSettings.h"

namespace Engine {

class RenderQueue;
class Transform;

/// One particle, in the world. It is always given the settings of the system that made it.
struct Particle {
    /// Draws from a generator of the particles' own, so that effects never change the game's random numbers.
    static Particle Spawn(const ParticleSettings& settings, const Transform& emitter);

    void Advance(const ParticleSettings& settings, float seconds);
    bool IsDead() const { return age >= life; }

    float SizeNow(const ParticleSettings& settings) const;
    Color ColorNow(const ParticleSettings& settings) const;
    /// The pose of its mesh.
    Mat4 ToWorld(const ParticleSettings& settings) const;
    void SubmitSprite(const ParticleSettings& settings, RenderQueue& queue) const;

    Vec3 position{0};
    Vec3 velocity{0};
    Quat rotation = NoRotation; ///< The emitter's, at birth.
    Vec3 axis = Axis::Z;        ///< Of its spin and of its wobble.
    float angle = 0;
    float spin = 0;
    float size = 0;
    Color color{};
    float age = 0;
    float life = 0;
};

} // namespace Engine
