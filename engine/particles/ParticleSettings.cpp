/*
 * Pairs the keys of a particle system's data with the members of ParticleSettings;
 * ParticleSystem::Describe includes the list in its own.
 */
#include "engine/particles/ParticleSettings.h"

namespace Engine {

void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    // The strings are what data is written against, so a member can be renamed freely while its
    // key must stay. A new setting needs an entry here to be set from data. No ranges are checked
    // at this point; Emit, for one, discards particles whose drawn life is not above zero.
    fields.Add("autoPlay", &ParticleSettings::autoPlay)
        .Add("delay", &ParticleSettings::delay)
        .Add("duration", &ParticleSettings::duration)
        .Add("loop", &ParticleSettings::loop)
        .Add("burst", &ParticleSettings::burst)
        .Add("rate", &ParticleSettings::rate)
        .Add("maxParticles", &ParticleSettings::maxParticles)
        .Add("box", &ParticleSettings::box)
        .Add("radius", &ParticleSettings::radius)
        .Add("direction", &ParticleSettings::direction)
        .Add("spread", &ParticleSettings::spread)
        .Add("life", &ParticleSettings::life)
        .Add("speed", &ParticleSettings::speed)
        .Add("size", &ParticleSettings::size)
        .Add("spin", &ParticleSettings::spin)
        .Add("colors", &ParticleSettings::colors)
        .Add("gravity", &ParticleSettings::gravity)
        .Add("drag", &ParticleSettings::drag)
        .Add("wobble", &ParticleSettings::wobble)
        .Add("grow", &ParticleSettings::grow)
        .Add("tints", &ParticleSettings::tints)
        .Add("hits", &ParticleSettings::hits)
        .Add("mesh", &ParticleSettings::mesh)
        .Add("sprite", &ParticleSettings::sprite)
        .Add("stretch", &ParticleSettings::stretch);
}

} // namespace Engine
