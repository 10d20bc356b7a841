/*
 * Lets callers register the launcher components without including the registry's header.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterLauncherComponents(Engine::ClassRegistry& registry);
