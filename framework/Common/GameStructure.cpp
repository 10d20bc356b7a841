/*
 * Keeps the scene's root objects and makes each when it is first asked for. Four of them live in
 * storage shared across the app, so the static accessors work without a `GameStructure` component;
 * the top object belongs to the component. On creation the component finds or makes the top and
 * files three roots under it.
 */
#include "framework/Common/GameStructure.h"

namespace Velmora {

namespace {

constexpr std::string_view TopName = "GameStructure";

struct Roots {
    Engine::Ref<Engine::SceneObject> managers;
    Engine::Ref<Engine::SceneObject> observers;
    Engine::Ref<Engine::SceneObject> common;
    Engine::Ref<Engine::SceneObject> levelDesign;
};

// Stores the new object in the caller's slot, so later calls return the same one. The name serves
// only for creation: an object already in the scene under that name is not looked for.
Engine::SceneObject& MadeOnFirstUse(Engine::Ref<Engine::SceneObject>& object, std::string_view name) {
    if (!object) {
        object = Engine::Scene::Instance().Create(name);
    }
    return *object;
}

} // namespace

Engine::SceneObject& GameStructure::Managers() {
    return MadeOnFirstUse(Engine::AppLocal<Roots>().managers, "Managers");
}

Engine::SceneObject& GameStructure::Observers() {
    return MadeOnFirstUse(Engine::AppLocal<Roots>().observers, "Observers");
}

Engine::SceneObject& GameStructure::Common() {
    return MadeOnFirstUse(Engine::AppLocal<Roots>().common, "Common");
}

Engine::SceneObject& GameStructure::LevelDesign() {
    return MadeOnFirstUse(Engine::AppLocal<Roots>().levelDesign, "LevelDesign");
}

void GameStructure::SetManagers(Engine::Ref<Engine::SceneObject> root) {
    Engine::AppLocal<Roots>().managers = root;
}

void GameStructure::SetObservers(Engine::Ref<Engine::SceneObject> root) {
    Engine::AppLocal<Roots>().observers = root;
}

void GameStructure::SetCommon(Engine::Ref<Engine::SceneObject> root) {
    Engine::AppLocal<Roots>().common = root;
}

void GameStructure::SetLevelDesign(Engine::Ref<Engine::SceneObject> root) {
    Engine::AppLocal<Roots>().levelDesign = root;
}

Engine::SceneObject& GameStructure::MyGameStructure() {
    return MadeOnFirstUse(gameStructure, TopName);
}

Engine::Ref<Engine::SceneObject> GameStructure::GetTrans(Type type) const {
    switch (type) {
    case Type::Manager:
        return Managers();
    case Type::Observer:
        return Observers();
    case Type::LevelDesign:
        return LevelDesign();
    case Type::Common:
        return Common();
    }
    // Reached only by a number cast to the type that matches no enumerator, such as 7.
    return {};
}

void GameStructure::OnCreate() {
    SingletonComponent::OnCreate();
    Init();
}

void GameStructure::Init() {
    // Adopts an object of that name if the scene has one, which avoids a second top. If none is
    // found, a top set earlier is kept.
    if (const auto found = Engine::Scene::Instance().Find(TopName)) {
        gameStructure = found;
    }
    Engine::SceneObject& top = MyGameStructure();
    // Makes the roots that don't exist yet, and moves under the top any that were set before.
    // `LevelDesign` is left out and stays where it is.
    Managers().SetParent(top);
    Observers().SetParent(top);
    Common().SetParent(top);
}

} // namespace Velmora
