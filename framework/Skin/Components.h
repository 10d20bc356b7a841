#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the skin store.
void RegisterSkinComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
