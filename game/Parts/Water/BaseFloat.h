#pragma once

#include "engine/physics/RigidBody.h"
#include "game/Parts/Interfaces.h"

class BaseCharactor;
class WaterPoolModel;

/// Something that holds itself level at the water's surface, and saves whoever touches it.
class BaseFloat : public Engine::Component, public IPhysicsObject {
public:
    static void Describe(Engine::Fields<BaseFloat>& fields) { fields.Add("floaterSize", &BaseFloat::floaterSize); }

    bool Explode(Engine::Vec3 /*bombPos*/) override { return false; }

protected:
    BaseFloat() = default;

    void OnCreate() override;
    /// The force that it adds for what it carries.
    virtual float CarriedWeight() const = 0;
    /// Lifts a laden float that has gone under.
    virtual void RiseTo(float surfaceHeight);
    virtual void Rescue(BaseCharactor& chara);
    virtual void OnLeaveWater() {}
    float TopHeight() const { return Owner().Position().z + floaterSize / 2; }

    Engine::Ref<Engine::RigidBody> myRb;
    float g = 0;
    bool floating = false; ///< In the water.

private:
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Balance();
    // The depth is how far the surface is above the float.
    void LiftAt(float depth);
    void DampAt(float depth);
    Engine::Routine SlideUnder(Engine::Ref<BaseCharactor> chara);

    float floaterSize = 0.2f; ///< Its height.

    float baseFloatPower = 0; ///< Its own weight.
    float rate = 0;           ///< How far from the surface it last was, in half heights, up to 1.
    Engine::Ref<WaterPoolModel> pool;
};
