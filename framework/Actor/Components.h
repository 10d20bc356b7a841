#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the actor skeleton.
void RegisterActorComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
