/*
 * Lets callers register the machine components without including the registry's header.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterMachineComponents(Engine::ClassRegistry& registry);
