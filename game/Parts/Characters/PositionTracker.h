#pragma once

#include "engine/core/scene/Component.h"

/// Makes its object trail another.
class PositionTracker : public Engine::Component {
public:
    static void Describe(Engine::Fields<PositionTracker>& fields);

    /// It will keep the separation that it has now in the play plane, plus `offset`.
    void Prepare(Engine::SceneObject& target, Engine::Vec3 offset = Engine::Vec3{0});
    Engine::Ref<Engine::SceneObject> Target() const { return targetTrans; }
    void SetTracking(bool tracking) { playTracking = tracking; }

private:
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> targetTrans;
    float speed = 10; ///< The share of the gap that it closes, per second.
    bool playTracking = false;
    Engine::Vec3 diff{0};
};
