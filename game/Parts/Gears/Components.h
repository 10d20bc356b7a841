/*
 * Declares the one call that registers the gear components.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterGearComponents(Engine::ClassRegistry& registry);
