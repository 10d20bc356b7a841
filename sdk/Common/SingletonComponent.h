#pragma once

#include "sdk/Common/SingletonSlot.h"

namespace Zandrix {

/// A component of which the scene has one. A later duplicate destroys itself, but not its object.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// Made when the scene has none. Main thread only.
    static T& Instance() { return SingletonSlot<T>::FindOrCreate(); }
    static bool IsInstantiated() { return static_cast<bool>(SingletonSlot<T>::Registered()); }

    void DontDestroyOnLoad() { Engine::Scene::Instance().KeepAcrossLoads(Owner()); }

protected:
    /// The creation hook of the one that counts.
    virtual void AwakeValidly() {}

private:
    void OnCreate() final {
        if (SingletonSlot<T>::Claim(static_cast<T&>(*this))) {
            AwakeValidly();
        }
    }
};

} // namespace Zandrix
