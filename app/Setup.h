#pragma once

namespace Engine {
class App;
} // namespace Engine

/// Lets data name the components of every layer.
void RegisterAllComponents();

/// Turns a new app into the game, on either host: components, local services, the SDK's start-up, the first scene.
void SetUpApp(Engine::App& app);
