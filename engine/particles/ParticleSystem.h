#pragma once

#include "engine/core/System.h"
#include "engine/core/data/Resources.h"
#include "engine/core/math/Curve.h"
#include "engine/core/scene/Component.h"
#include "engine/particles/FloatRange.h"

#include <vector>

namespace Engine {

class Material;

/// Throws out small meshes or sprites. See `docs/animation-and-effects.md`.
///
/// `Play`, `Stop`, `Clear` and `IsPlaying` take in the systems below this one, so that an effect can have several.
class ParticleSystem : public Component {
public:
    /// Starts emitting, with the burst. A looping system that is emitting just goes on.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Adds that many particles at once, playing or not.
    void Emit(int count);

    /// From `Play` until the emission is over and the last particle gone.
    bool IsPlaying() const;
    bool IsEmitting() const;
    int ParticleCount() const;

    /// Particles a second.
    float Rate() const;
    void SetRate(float value);
    FloatRange StartSize() const;
    void SetStartSize(FloatRange value);
    void SetStartColor(Color value);
    void SetMaterial(Asset<Material> value);
};

} // namespace Engine
