/*
 * Moves components through their states: in the world, created, running, started. `Join`, `Wake`,
 * `Sleep` and `Leave` compare what should be with a flag and set the flag before calling the hook,
 * so a hook that comes back here finds the step done. `Refresh` runs these steps over whole trees,
 * and `End` uses the last two for destruction. `Wake` fills `listed` and `newcomers`, which
 * `RunHook` and `StartNewcomers` then walk by index, as hooks may add to them.
 */
#include "engine/core/scene/Lifecycle.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/scene/Scene.h"

namespace Engine {

namespace {

void Call(Component& component, void (Component::*hook)()) {
    Guarded(&component, [&] { (component.*hook)(); });
}

} // namespace

Lifecycle& Lifecycle::Instance() {
    return AppLocal<Lifecycle>();
}

void Lifecycle::Refresh(const std::vector<SceneObject*>& tops) {
    std::vector<Component*> waking;
    std::vector<Component*> sleeping;
    for (SceneObject* top : tops) {
        // An object without a parent counts as active only as a root of the scene, so a detached
        // tree stays asleep whatever its switches say.
        const bool active = top->isActiveSelf && !top->isDying && (top->parent ? top->parent->isActive : top->isRoot);
        if (active != top->isActive) {
            // Active flags change in the whole tree, and the components are gathered, before any
            // hook runs. Hooks therefore see the final state and cannot disturb this walk.
            SetActiveBelow(*top, active, active ? waking : sleeping);
        }
    }
    for (Component* component : sleeping) {
        component->StopAllRoutines();
    }
    for (Component* component : sleeping) {
        Sleep(*component);
        Leave(*component);
    }
    for (Component* component : waking) {
        Join(*component);
    }
    for (Component* component : waking) {
        Wake(*component);
    }
}

// `Join` and `Wake` act on a component that should be active, `Sleep` and `Leave` on one that
// should not, so calling all four in this order suits either case.
void Lifecycle::Refresh(Component& component) {
    Join(component);
    Wake(component);
    Sleep(component);
    Leave(component);
}

void Lifecycle::NotifyRearranged(Component& component) {
    if (component.isInWorld) {
        Call(component, &Component::OnRearranged);
    }
}

void Lifecycle::Destroy(SceneObject& top) {
    if (top.isDying) {
        return;
    }
    std::vector<SceneObject*> objects;
    Collect(top, objects);
    // Gathered first, then taken out of its sibling list, so searches from the roots no longer
    // reach the tree when the hooks run. The links inside it stay.
    top.Unlink();

    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        object->isDying = true;
        object->isActive = false;
        components.insert(components.end(), object->components.begin(), object->components.end());
    }
    End(components);

    for (SceneObject* object : objects) {
        // A destruction hook may have put something below the dying tree.
        for (const Ref<SceneObject>& child : object->Children()) {
            // Children gathered above are already dying, and the call returns at once for them;
            // just the late ones are destroyed.
            Engine::Destroy(child);
        }
        ObjectTable::Instance().Retire(*object);
    }
}

void Lifecycle::Destroy(Component& component) {
    if (!component.isDying) {
        std::erase(component.owner->components, &component);
        End({&component});
    }
}

void Lifecycle::End(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // Dying makes `IsActiveAndEnabled` false, which is what lets `Sleep` and `Leave` act
        // below. All are marked before the first hook, so no hook can wake another of them.
        component->isDying = true;
        component->StopAllRoutines();
    }
    for (Component* component : components) {
        Sleep(*component);
        if (component->isCreated) {
            Call(*component, &Component::OnDestroy);
        }
    }
    // A separate pass, so that the last `OnDestroy` still finds all of these components in the
    // engine's systems.
    for (Component* component : components) {
        Leave(*component);
    }
    for (Component* component : components) {
        ObjectTable::Instance().Retire(*component);
    }
}

void Lifecycle::StartNewcomers() {
    // By index: a first-enable hook may bring in more.
    for (std::size_t index = 0; index < newcomers.size(); ++index) {
        Component* component = newcomers[index].Get();
        // One that was stopped before its start is skipped here, and `Wake` enters it again later.
        // One that was switched off and on may be entered twice; `isStarted` makes the second
        // entry do nothing.
        if (component && component->isRunning && !std::exchange(component->isStarted, true)) {
            Call(*component, &Component::OnStart);
        }
    }
    newcomers.clear();
}

void Lifecycle::RunHook(void (Component::*hook)()) {
    StartNewcomers();
    for (std::size_t index = 0; index < listed.size(); ++index) {
        Component& component = *listed[index];
        // A component that wakes during this walk joins the end of the list but is not started, so
        // it gets its first frame hook from a later `RunHook`.
        if (component.isRunning && component.isStarted) {
            Call(component, hook);
        }
    }
}

void Lifecycle::DropStopped() {
    for (Component* component : listed) {
        // Clearing `isListed` along with the entry lets `Wake` list the component again.
        component->isListed = component->isRunning;
    }
    std::erase_if(listed, [](const Component* component) { return !component->isListed; });
}

void Lifecycle::Abandon() {
    for (const Ref<Component>& component : Scene::Instance().FindComponents<Component>(Search::All)) {
        // With these flags cleared, `Sleep` and `End` skip `OnDisable` and `OnDestroy`, while
        // `Leave` goes by `isInWorld` and still runs.
        component->isCreated = component->isRunning = false;
    }
    DropStopped();
    for (const Ref<SceneObject>& root : Scene::Instance().Roots()) {
        Destroy(*root);
    }
}

void Lifecycle::SetActiveBelow(SceneObject& object, bool active, std::vector<Component*>& affected) {
    object.isActive = active;
    affected.insert(affected.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children) {
        // Below a child that is switched off nothing changes: that part is inactive whether its
        // parent is active or not.
        if (child->isActiveSelf) {
            SetActiveBelow(*child, active, affected);
        }
    }
}

void Lifecycle::Collect(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (SceneObject* child : object.children) {
        Collect(*child, objects);
    }
}

void Lifecycle::Join(Component& component) {
    if (component.IsActiveAndEnabled() && !std::exchange(component.isInWorld, true)) {
        Call(component, &Component::OnJoinWorld);
    }
}

void Lifecycle::Wake(Component& component) {
    // Does not ask for `isEnabled`: a disabled component on an active object is created too, but
    // not enabled.
    if (component.owner->isActive && !component.isDying && !std::exchange(component.isCreated, true)) {
        Call(component, &Component::OnCreate);
    }
    // Looked at anew because `OnCreate` may have disabled or destroyed the component, or already
    // brought it to running.
    if (!component.IsActiveAndEnabled() || std::exchange(component.isRunning, true)) {
        return;
    }
    // A component that stopped and woke again before `DropStopped` is still in the list and must
    // not get a second entry.
    if (!std::exchange(component.isListed, true)) {
        listed.push_back(&component);
    }
    if (!component.isStarted) {
        newcomers.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Sleep(Component& component) {
    if (!component.IsActiveAndEnabled() && std::exchange(component.isRunning, false)) {
        Call(component, &Component::OnDisable);
    }
}

void Lifecycle::Leave(Component& component) {
    if (!component.IsActiveAndEnabled() && std::exchange(component.isInWorld, false)) {
        Call(component, &Component::OnLeaveWorld);
    }
}

} // namespace Engine
