#pragma once

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Scene.h"
#include "framework/Common/GameStructureType.h"

namespace Velmora {

namespace Detail {
void FileUnder(Engine::SceneObject& object, GameStructureType root);
} // namespace Detail

/// The base of a manager of which a scene has one. A subclass of `T` lives in `T`'s slot.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// The registered one, else the first active one in the scene, else a new one on an object named after the type.
    /// Throws when even that cannot be had.
    static T& Instance() {
        Engine::Ref<T>& instance = Registered();
        if (!instance) {
            instance = Engine::Scene::Instance().FindComponent<T>();
        }
        if (!instance) {
            constexpr std::string_view name = Engine::TypeName<T>();
            Engine::Log::Info("Create singleton object: {0}", name);
            instance = Engine::Scene::Instance().Create(name).template AddComponent<T>();
            if (!instance) {
                Engine::Log::Warning("Can't find singleton object: {}", name);
                Engine::Log::Error("Can't create singleton object: {}", name);
            }
        }
        return *instance;
    }

    /// The registered one, if any. For destruction hooks, which must not make a manager while the scene is torn down.
    static Engine::Ref<T> Existing() { return Registered(); }

    /// An override calls this first.
    void OnCreate() override { CheckInstance(); }

protected:
    /// Registers the first of its type. A later one destroys its own component and gets false.
    bool CheckInstance() {
        Engine::Ref<T>& instance = Registered();
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
        } else if (instance.Get() != self) {
            Engine::Destroy(Engine::Ref<Engine::Component>(this));
            return false;
        }
        return true;
    }

    void SetParent(GameStructureType type) { Detail::FileUnder(Owner(), type); }
    void KeepAcrossLoads() { Engine::Scene::Instance().KeepAcrossLoads(Owner()); }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Registered() { return Engine::AppLocal<Slot>().instance; }
};

} // namespace Velmora
