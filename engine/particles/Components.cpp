/*
 * Adds ParticleSystem to the class registry, where TreeLoader looks up component names.
 */
#include "engine/particles/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void RegisterParticleComponents(ClassRegistry& registry) {
    registry.Add<ParticleSystem>();
}

} // namespace Engine
