#pragma once

#include "engine/core/Event.h"
#include "engine/physics/RigidBody.h"

/// The power sensor on a spinning body. It switches a machine on while the spin is fast, and off when it has slowed;
/// each change must still hold a moment later.
class WorkingObserver : public Engine::Component {
public:
    static void Describe(Engine::Fields<WorkingObserver>& fields);

    bool IsEnable() const { return isEnable; }
    /// The square of the body's angular speed, in radians a second.
    float CurrentPower() const;
    /// 1 at the power that switches it on.
    float PowerRate() const;
    /// Whether the body turns clockwise on the screen, or not at all.
    bool IsRollingRightDirection() const { return myRb->AngularVelocity().y >= 0; }

    void Enable();
    void Disable();

    Engine::Event<> onEnableAction;
    Engine::Event<> onDisableAction;

private:
    void OnCreate() override;
    Engine::Routine Observe();

    float enableThreshold = 4;
    float disableThreshold = 0.5f;

    Engine::Ref<Engine::RigidBody> myRb;
    bool isEnable = false;
};
