#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Joints.h"
#include "game/Parts/Chains/ArmHand.h"
#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/Interfaces.h"
#include "game/Parts/Launchers/StretchPulses.h"

/// A hand on an elastic tube. The player stretches it to a hole, and it hauls that hole toward the tube's head.
class TubeArm : public Connecter, public MovableObj {
public:
    static void Describe(Engine::Fields<TubeArm>& fields);

    void OnHang() override;
    void OnRelease() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnConnected() override;

    float Length() const;
    void Aim();
    void StretchCollider();
    void Brake();
    /// How far the tip has come since it was grabbed; about 1 where the tube stops growing.
    float Pull() const;

    Engine::Ref<Engine::SceneObject> headTrans;     ///< The fixed end of the tube.
    Engine::Ref<Engine::SceneObject> tubeHeadTrans; ///< Turned toward the hand.
    Engine::Ref<Engine::SceneObject> armTipTrans;
    Engine::Ref<Engine::SceneObject> tubeColliderTrans; ///< One unit long. May be empty.
    Engine::Ref<Engine::Animator> tubeAnimator;         ///< "start" runs from no length to `maxDistance`.
    Engine::Ref<ArmHand> armHand;
    float attractiveForce = 90; ///< The spring while it holds something.
    float maxDistance = 10;
    float maxTubeDistanceRate = 0.57f; ///< The share of `maxDistance` at which the tube stops growing.
    bool withLimitVelocity = false;    ///< Stops its load as that nears the head.

    Engine::Ref<Engine::SpringJoint> springJoint;
    bool hanging = false;
    Engine::Vec3 hangPos{0};    ///< Of the tip, when it was grabbed.
    float diffHangDistance = 0; ///< The length then.
    StretchPulses pulses;
};
