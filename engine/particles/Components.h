/*
 * Declares the call that takes a registry for the particle components.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterParticleComponents(ClassRegistry& registry);

} // namespace Engine
