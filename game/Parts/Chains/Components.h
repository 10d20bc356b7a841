/*
 * Declares the function that registers the chain components with a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterChainComponents(Engine::ClassRegistry& registry);
