/*
 * Declares the registration of the effect components, needing only the registry's name.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterEffectComponents(Engine::ClassRegistry& registry);
