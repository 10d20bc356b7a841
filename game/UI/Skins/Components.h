/*
 * Declares the call that registers the skin screens' components.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterSkinComponents(Engine::ClassRegistry& registry);
