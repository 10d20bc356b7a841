#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the placement keys and the game's pre-ads animation.
void RegisterAdsComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
