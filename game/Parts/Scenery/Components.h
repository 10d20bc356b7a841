/*
 * Declares the function that adds the scenery components to a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterSceneryComponents(Engine::ClassRegistry& registry);
