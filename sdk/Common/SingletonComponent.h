#pragma once

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Scene.h"

namespace Zandrix {

/// A component of which the scene has one. A later duplicate destroys itself, but not its object.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// The registered one, else the first in the scene, else a new one on an object of its own. Main thread only.
    static T& Instance() {
        Engine::Ref<T>& instance = Registered();
        if (!instance) {
            instance = Engine::Scene::Instance().FindComponent<T>();
        }
        if (!instance) {
            Create();
        }
        return *instance;
    }

    static bool IsInstantiated() { return static_cast<bool>(Registered()); }

    void DontDestroyOnLoad() { Engine::Scene::Instance().KeepAcrossLoads(Owner()); }

protected:
    /// The creation hook of the one that counts.
    virtual void AwakeValidly() {}

private:
    struct Slot {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Registered() { return Engine::AppLocal<Slot>().instance; }

    static void Create() {
        constexpr std::string_view name = Engine::TypeName<T>();
        Engine::Log::Info("Create singleton object: {}", name);
        if (!Engine::Scene::Instance().Create(name).template AddComponent<T>()) {
            Engine::Log::Warning("Can't find singleton object: {}", name);
            Engine::Log::Error("Can't create singleton object: {}", name);
        }
    }

    void OnCreate() final {
        Engine::Ref<T>& instance = Registered();
        if (instance && instance.Get() != this) {
            Engine::Destroy(Engine::Ref<Engine::Component>(this));
            return;
        }
        instance = static_cast<T*>(this);
        AwakeValidly();
    }
};

} // namespace Zandrix
