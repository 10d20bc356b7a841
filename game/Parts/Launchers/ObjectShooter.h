#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Joints.h"
#include "game/Parts/Interfaces.h"
#include "game/Parts/Launchers/StretchPulses.h"

/// A plunger. The player draws it back toward its origin point, and when let go it snaps to where it stood.
///
/// Its distances are all squared.
class ObjectShooter : public Engine::Component, public MovableObj {
public:
    static void Describe(Engine::Fields<ObjectShooter>& fields);

    void OnHang() override;
    void OnRelease() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float SquaredDistance() const;
    /// How much of `whole` it could still be drawn, in 0..1.
    float RoomLeft(float whole) const;

    Engine::Ref<Engine::SceneObject> originPointTrans;
    float minDistance = 0; ///< When it is fully drawn.
    Engine::Ref<Engine::SpringJoint> springJoint;
    float minSpringPower = 400;                   ///< When it is fully drawn.
    int springRate = 20;                          ///< How many times stiffer it is once let go.
    Engine::Ref<Engine::Animator> springAnimator; ///< "push" runs from fully drawn to slack.

    float maxDistance = 0;
    float maxSpringPower = 0;
    bool hanging = false;
    float hangDistance = 0; ///< When it was grabbed.
    StretchPulses pulses;
};
