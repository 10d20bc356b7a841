/*
 * Declares the function that adds the treasure components to a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterTreasureComponents(Engine::ClassRegistry& registry);
