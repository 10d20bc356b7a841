/*
 * Needs only a forward declaration of the registry, so including it pulls in no engine header.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterRockComponents(Engine::ClassRegistry& registry);
