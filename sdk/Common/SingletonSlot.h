#pragma once

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Scene.h"

namespace Zandrix {

/// Where a run keeps the one `T` of its scene, for the singletons of the SDK and of the framework.
template <class T>
class SingletonSlot {
public:
    /// The registered one, else the first active one in the scene, else a new one on an object named after the type.
    /// Throws when even that cannot be had.
    static T& FindOrCreate() {
        Engine::Ref<T>& instance = Registered();
        if (!instance) {
            instance = Engine::Scene::Instance().FindComponent<T>();
        }
        if (!instance) {
            constexpr std::string_view name = Engine::TypeName<T>();
            Engine::Log::Info("Create singleton object: {}", name);
            instance = Engine::Scene::Instance().Create(name).template AddComponent<T>();
            if (!instance) {
                Engine::Log::Warning("Can't find singleton object: {}", name);
                Engine::Log::Error("Can't create singleton object: {}", name);
            }
        }
        return *instance;
    }

    /// Registers the first of its type. A later one is destroyed, but not its object, and gets false.
    static bool Claim(T& component) {
        Engine::Ref<T>& instance = Registered();
        if (instance && instance.Get() != &component) {
            Engine::Destroy(Engine::Ref<Engine::Component>(component));
            return false;
        }
        instance = component;
        return true;
    }

    static Engine::Ref<T>& Registered() { return Engine::AppLocal<SingletonSlot>().held; }

private:
    Engine::Ref<T> held;
};

} // namespace Zandrix
