#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the holders of colour schemes.
void RegisterColorComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
