#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the components of the framework.
void RegisterComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
