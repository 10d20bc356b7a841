#pragma once

#include "game/Parts/Machines/PoweredRotor.h"

class ChestBox;
class HumanPoint;
class SpyPoint;

/// Sails on a body of their own, which wind a chest in and ease off as it comes near. Its arrival is a rescue.
class Windmill : public PoweredRotor {
public:
    static void Describe(Engine::Fields<Windmill>& fields);

    Windmill() : PoweredRotor(true) {}

private:
    void OnStart() override;
    void OnUpdate() override;
    float TargetSpeed() const override { return observer->IsEnable() ? currentSpeed : idealSpeed; }
    void Turn(float torque) override { myRb->AddTorque(Engine::Axis::Y * torque); }

    /// From itself to the chest, in height alone.
    float Distance() const;
    void Celebrate();

    Engine::Ref<ChestBox> targetBox;
    // Who dances at the end; either may be left out.
    Engine::Ref<SpyPoint> spyPoint;
    Engine::Ref<HumanPoint> humanPoint;

    Engine::Ref<Engine::RigidBody> myRb;
    float currentSpeed = 0; ///< What the chest's distance allows.
    float maxDistance = 0;  ///< The distance at the start.
    bool canSuccess = false;
};
