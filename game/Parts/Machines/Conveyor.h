#pragma once

#include "game/Parts/Machines/PoweredMachine.h"

/// A belt that drives whatever lies on it: to the right when its sensor's body turns clockwise as it is switched on,
/// and otherwise to the left.
class Conveyor : public PoweredMachine {
public:
    static void Describe(Engine::Fields<Conveyor>& fields);

    float CurrentSpeed() const { return currentSpeed; }
    Engine::Vec3 DriveDirection() const { return driveDirection; }

    void EnableCallback() override;
    void DisableCallback() override;

private:
    void OnCreate() override { Listen(); }
    void OnStart() override {}
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    bool isOn = false; ///< Without this it never drives, whatever its sensor says.
    float maxDriveSpeed = 3;
    float forcePower = 50; ///< The acceleration of a body that is slower than the belt.

    Engine::Vec3 driveDirection{0};
    float idealSpeed = 0;
    float currentSpeed = 0;
    std::vector<Engine::Ref<Engine::RigidBody>> rigidbodies; ///< One entry for each touching collider.
};
