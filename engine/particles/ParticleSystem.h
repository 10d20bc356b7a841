#pragma once

#include "engine/core/System.h"
#include "engine/particles/Particle.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

/// Throws out small meshes or sprites. See `docs/animation-and-effects.md`.
///
/// `Play`, `Stop`, `Clear` and `IsPlaying` take in the systems below this one, so that an effect can have several.
/// A system that is inactive or disabled has no particles and cannot be played.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSystem() { SetCastsShadows(false); }

    /// Starts emitting later in this frame, with the burst. A looping system that is emitting just goes on.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Adds that many particles at once, playing or not.
    void Emit(int count);

    /// From `Play` until the emission is over and the last particle gone.
    bool IsPlaying() const;
    bool IsEmitting() const { return isEmitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::span<const Particle> Particles() const { return particles; }

    /// Particles a second.
    float Rate() const { return rate; }
    void SetRate(float value) { rate = value; }
    FloatRange StartSize() const { return size; }
    void SetStartSize(FloatRange value) { size = value; }
    void SetStartColor(Color value) { colors = {value}; }

    int MaterialCount() const override;
    void Submit(RenderQueue& queue) override;
    void OnJoinWorld() override;
    void OnLeaveWorld() override;

private:
    template <class, Phase>
    friend class Ticker;

    const Asset<Material>& DefaultMaterial(int slot) const override;

    void StartEmitting();
    void Tick();
    void AdvanceEmission(float seconds);
    /// Adds what the particle met on its way from `from` to `struck`, and ends it at the first solid.
    void Collide(Particle& particle, Vec3 from, std::vector<Ref<SceneObject>>& struck) const;
    void Tell(const std::vector<Ref<SceneObject>>& struck) const;

    std::vector<Particle> particles;
    bool isPlaying = false;
    bool isEmitting = false;
    bool isBurstDue = false;
    float roundTime = 0; ///< Seconds into the emission; below 0 during the delay.
    float owed = 0;      ///< The part of a particle that the rate has not yet paid out.
};

} // namespace Engine
