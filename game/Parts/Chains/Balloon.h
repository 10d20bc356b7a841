#pragma once

#include "game/Parts/Chains/Chain.h"

/// A chain with a balloon at one end. It rises, and hovers while the player holds its hand.
class Balloon : public Chain {
public:
    static void Describe(Engine::Fields<Balloon>& fields);

    /// The acceleration that makes the balloon weightless.
    static Engine::Vec3 GetPower();

    void OnHang() { hanging = true; }
    void OnRelease() { hanging = false; }

private:
    void OnFixedUpdate() override { Float(); }
    void Float();

    float floatPower = 9.81f; ///< The free balloon's acceleration upward.
    Engine::Ref<Engine::RigidBody> balloonRb;
    bool hanging = false;
};
