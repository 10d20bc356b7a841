#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the pools.
void RegisterSpawnerComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
