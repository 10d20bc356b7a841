#pragma once

#include "engine/physics/RigidBody.h"

class HumanPoint;

/// The lift goal, on the parent of a rock that pins somebody down. Raising the rock sets them free.
class Weight : public Engine::Component {
public:
    static void Describe(Engine::Fields<Weight>& fields);

    /// The rock is off.
    void OnRemove();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(WatchRise()); }
    void OnUpdate() override;
    Engine::Routine WatchRise();

    Engine::Ref<Engine::SceneObject> rockTrans;
    Engine::Ref<HumanPoint> humanPoint; ///< Empty means the first human of the scene.
    bool shouldAddGravity = true;       ///< Pulls the rock down itself, on top of any gravity that its body has.

    Engine::Ref<Engine::RigidBody> myRb;
    bool isRemoved = false;
};
