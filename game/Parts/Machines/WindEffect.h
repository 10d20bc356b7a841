#pragma once

#include "engine/physics/RigidBody.h"
#include "framework/Effect/BaseEffect.h"

/// A wind along its own X axis. It pushes every `IPhysicsObject` that is inside its trigger.
class WindEffect : public Velmora::BaseEffect {
public:
    static void Describe(Engine::Fields<WindEffect>& fields);

    // Neither touches the particles.
    void Active();
    void FinishGimmick();

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void SetBlowing(bool blowing);

    int windPower = 0; ///< The force is this times the fixed step: 600 just about carries a mass of 1.
    bool isActive = true;
    float delyTime = 0; ///< Seconds that it must have been active, in all, before it pushes.

    float timer = 0;
    std::vector<Engine::Ref<Engine::RigidBody>> targetList;
};
