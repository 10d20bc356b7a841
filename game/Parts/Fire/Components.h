/*
 * Declares the one call that registers the fire components.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterFireComponents(Engine::ClassRegistry& registry);
