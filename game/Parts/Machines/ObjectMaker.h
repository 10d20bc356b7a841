#pragma once

#include "engine/animation/Animator.h"
#include "framework/Spawner/ObjectType.h"
#include "game/Parts/Machines/PoweredMachine.h"

#include <deque>

/// A launcher that pops pooled objects out of its muzzle, in a steady rhythm, for as long as it has power.
class ObjectMaker : public PoweredMachine {
public:
    static void Describe(Engine::Fields<ObjectMaker>& fields);

    void EnableCallback() override;
    void DisableCallback() override { Stop(); }
    void Stop();
    /// One shot.
    virtual void Pop() {}

    /// Counts from the next shot on.
    void SetDuration(float seconds) { duration = seconds; }

protected:
    /// A subclass overrides this to call `RemoveAll`.
    void OnDestroy() override;

    /// One from the pool, as good as new and at rest in the muzzle. Empty when the tables lack the type.
    Engine::Ref<Engine::RigidBody> Load(Velmora::ObjectType type);
    /// Gives every object of the type back to its pool.
    static void RemoveAll(Velmora::ObjectType type);
    /// How far a shot strays sideways for each unit that it flies.
    float Scatter() const;
    /// Throws the body out against the muzzle's forward axis, scattered along the world's X.
    void Lob(Engine::RigidBody& shot, float speed) const;

    Engine::Ref<Engine::SceneObject> firingPosition; ///< The muzzle.

private:
    Engine::Routine KeepPopping();
    void Track(Engine::Ref<Engine::SceneObject> shot);

    Engine::Ref<Engine::Animator> animator; ///< With the states "Shoot" and "Wait".
    float duration = 0.1f;                  ///< Shots are half of this many seconds, and a frame, apart.
    int maxShots = 60;                      ///< With more than this in play, the oldest goes back to the pool.

    Engine::RoutineHandle popCor;
    std::deque<Engine::Ref<Engine::SceneObject>> shots; ///< The oldest first.
};
