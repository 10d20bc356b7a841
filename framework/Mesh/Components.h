#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the mesh builder.
void RegisterMeshComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
