#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the camera effects and trackers.
void RegisterCameraComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
