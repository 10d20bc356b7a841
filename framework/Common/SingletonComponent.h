#pragma once

#include "framework/Common/GameStructureType.h"
#include "sdk/Common/SingletonSlot.h"

namespace Velmora {

namespace Detail {
void FileUnder(Engine::SceneObject& object, GameStructureType root);
} // namespace Detail

/// The base of a manager of which a scene has one. A subclass of `T` lives in `T`'s slot.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// Made when the scene has none.
    static T& Instance() { return Zandrix::SingletonSlot<T>::FindOrCreate(); }
    /// The registered one, if any. For destruction hooks, which must not make a manager while the scene is torn down.
    static Engine::Ref<T> Existing() { return Zandrix::SingletonSlot<T>::Registered(); }

    /// An override calls this first.
    void OnCreate() override { CheckInstance(); }

protected:
    /// Registers the first of its type. A later one destroys its own component and gets false.
    bool CheckInstance() { return Zandrix::SingletonSlot<T>::Claim(static_cast<T&>(*this)); }

    void SetParent(GameStructureType type) { Detail::FileUnder(Owner(), type); }
    void KeepAcrossLoads() { Engine::Scene::Instance().KeepAcrossLoads(Owner()); }
};

} // namespace Velmora
