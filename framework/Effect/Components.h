#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the effects.
void RegisterEffectComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
