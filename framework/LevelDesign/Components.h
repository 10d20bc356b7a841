#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the map objects.
void RegisterLevelDesignComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
