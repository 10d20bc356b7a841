/*
 * Declares the function that registers the character components with a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterCharacterComponents(Engine::ClassRegistry& registry);
