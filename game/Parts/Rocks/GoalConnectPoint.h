#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"

class ArmHand;

/// The hole on a weight. Its rock can move only while something is connected that could lift it.
class GoalConnectPoint : public ConnectPoint {
public:
    static void Describe(Engine::Fields<GoalConnectPoint>& fields) {
        fields.Include<ConnectPoint>().Add("rockRb", &GoalConnectPoint::rockRb);
    }

    void EnableLift() override;
    void DisableLift() override;

private:
    Engine::Ref<Engine::RigidBody> rockRb;
    Engine::RoutineHandle freeing;
};

/// A goal hole that makes a fresh joint for each plug.
class DetachableGoalConnectPoint : public GoalConnectPoint {
    void OnDisConnected() override { RemoveJoint(); }
};

/// A goal hole with claws that close on the plug.
class RockArm : public GoalConnectPoint {
public:
    static void Describe(Engine::Fields<RockArm>& fields);

private:
    void OnConnected() override;
    void OnDisConnected() override;

    Engine::Ref<ArmHand> armHand;
};

/// A goal hole that pins its plug whatever its type, and gives the plug back as it came.
class RockRing : public GoalConnectPoint {
public:
    bool CanHold() const override { return true; }

private:
    void CreateJoint() override { AddRigidSpringJoint(); }
    void OnConnected() override { prevConstraints = oppRb->MyConstraints(); }
    void OnDisConnected() override;

    Engine::Constraints prevConstraints = Engine::Constraints::None;
};
