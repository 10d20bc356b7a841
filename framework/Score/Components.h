#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the components that keep and show a score.
void RegisterScoreComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
