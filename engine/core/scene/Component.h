#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/data/Fields.h"
#include "engine/core/scene/SceneObject.h"

#include <vector>

namespace Engine {

class Collider;
struct Collision;

/// A piece of behaviour on a scene object. A subclass lists what data may set in a static `Describe` (see `Fields`)
/// and overrides the hooks that it needs.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }
    const std::string& Name() const override { return owner->Name(); }
    const ClassInfo& Class() const { return *type; }

    /// A disabled component gets no per-frame, late or fixed-step hook; its routines go on. In data: "enabled".
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isEnabled && !isDying && owner->IsActive(); }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentBelow(Search search = Search::Active) const {
        return owner->GetComponentBelow<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsBelow(Search search = Search::Active) const {
        return owner->GetComponentsBelow<T>(search);
    }
    template <class T>
    Ref<T> GetComponentAbove(Search search = Search::Active) const {
        return owner->GetComponentAbove<T>(search);
    }

    /// Runs the routine at once, up to its first wait. It stops when the object is deactivated or the component is
    /// destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Hooks, called by the engine.

    /// Once, when the object is first active, after every field of the new tree is set. Parents come first.
    virtual void OnCreate() {}
    /// Each time the component becomes active and enabled; the first time right after `OnCreate`.
    virtual void OnEnable() {}
    /// The first-enable hook: once, later than `OnCreate`, before the first per-frame or fixed-step hook.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References into the dying tree still read, but searches of the scene miss it.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// A particle of the system on `source` has hit a collider of this object.
    virtual void OnParticleHit(SceneObject& /*source*/) {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // Hooks for components that stand in one of the engine's systems. They run no game code.

    /// As `OnEnable`, but before any creation hook of the tree, so that those already find its colliders.
    virtual void OnJoinWorld() {}
    virtual void OnLeaveWorld() {}
    /// While in the world: the object's layer has changed, or the parent of it or of an object above it.
    virtual void OnRearranged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class TreeCopier;
    friend class TreeLoader;

    SceneObject* owner = nullptr;
    const ClassInfo* type = nullptr;
    bool hasStartedRoutines = false;
    bool isEnabled = true;
    bool isInWorld = false;
    bool isCreated = false;
    bool isRunning = false; ///< Between `OnEnable` and `OnDisable`.
    bool isStarted = false;
    bool isListed = false; ///< In the list of components that get frame hooks.
    bool isDying = false;
};

} // namespace Engine
