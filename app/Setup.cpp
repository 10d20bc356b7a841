/*
 * Fills the one class registry layer by layer, engine first and game last, then prepares the app.
 * Loading the scene is the final step, so the component classes and local services are in place
 * before the scene's data is read.
 */
#include "app/Setup.h"

#include "engine/Components.h"
#include "engine/core/App.h"
#include "engine/core/data/ClassRegistry.h"
#include "engine/core/scene/Scene.h"
#include "framework/Components.h"
#include "game/Components.h"
#include "sdk/Common/RuntimeInitializer.h"
#include "sdk/Components.h"
#include "services/LocalServices.h"

void RegisterAllComponents() {
    auto& registry = Engine::ClassRegistry::Instance();
    Engine::RegisterComponents(registry);
    Zandrix::RegisterComponents(registry);
    Velmora::RegisterComponents(registry);
    RegisterGameComponents(registry);
}

void SetUpApp(Engine::App& app) {
    RegisterAllComponents();
    Services::ProvideLocalServices(app);
    Zandrix::RuntimeInitializer::InitializeBeforeSceneLoad();
    Engine::Scene::Instance().Load("scenes/Main");
}
