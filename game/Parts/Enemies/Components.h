/*
 * Declares the one call that registers the enemy components.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterEnemyComponents(Engine::ClassRegistry& registry);
