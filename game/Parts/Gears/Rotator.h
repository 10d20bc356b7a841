#pragma once

#include "engine/physics/RigidBody.h"
#include "game/Parts/Interfaces.h"

/// A motor: a torque that pushes its body against a cap on its speed.
class Rotator : public Engine::Component, public BaseGimmick {
public:
    static void Describe(Engine::Fields<Rotator>& fields);

    /// `rate` is a share of its full speed.
    void ChangeSpeed(float rate);
    void Stop() { ChangeSpeed(0); }

    void OnUserPlaying() override;
    void OnUserUnPlaying() override;

protected:
    void OnStart() override;

private:
    Engine::Routine Roll();

    float maxAngularVelocity = 0; ///< Radians a second.
    Engine::Vec3 torque{0};       ///< The change in angular velocity that it adds in each frame.
    bool slowingOnHang = true;    ///< Slows down while the player drags anything.

    Engine::Ref<Engine::RigidBody> tr;
    float angularVel = 0; ///< The full speed.
};
