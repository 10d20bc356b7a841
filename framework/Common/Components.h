#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the managers.
void RegisterCommonComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
