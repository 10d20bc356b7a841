#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets data name the components of the game.
void RegisterGameComponents(Engine::ClassRegistry& registry);
