#pragma once

#include "engine/core/scene/Component.h"

#include <vector>

namespace Engine {

/// Calls the hooks of components. A hook may change anything, so every step looks again at how things stand, and
/// does nothing that is already done.
class Lifecycle {
public:
    static Lifecycle& Instance();

    /// After the switches or the parents of these objects have changed.
    void Refresh(const std::vector<SceneObject*>& tops);
    /// After the component was added, enabled or disabled.
    void Refresh(Component& component);
    static void NotifyRearranged(Component& component);

    void Destroy(SceneObject& top);
    void Destroy(Component& component);

    /// Runs the first-enable hooks that are due.
    void StartNewcomers();
    /// Runs a frame hook on all that are running, after their first-enable hook.
    void RunHook(void (Component::*hook)());
    /// Forgets those that stopped running. Must come before their memory is freed.
    void DropStopped();
    /// At the end of the app: takes everything out of the engine's systems, and runs no other hook.
    void Abandon();

private:
    static void SetActiveBelow(SceneObject& object, bool active, std::vector<Component*>& affected);
    static void Collect(SceneObject& object, std::vector<SceneObject*>& objects);
    static void End(const std::vector<Component*>& components);

    static void Join(Component& component);
    void Wake(Component& component);
    static void Sleep(Component& component);
    static void Leave(Component& component);

    std::vector<Component*> listed;
    std::vector<Ref<Component>> newcomers;
};

} // namespace Engine
