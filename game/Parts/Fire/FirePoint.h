#pragma once

#include "framework/Effect/BaseEffect.h"

/// Marks what counts as a hit of water when it strikes a fire.
class WaterBall : public Engine::Component {};

/// A fixed fire. It burns whoever touches it, and shrinks with each hit of water until it is out for good.
class FirePoint : public Engine::Component {
public:
    static void Describe(Engine::Fields<FirePoint>& fields) { fields.Add("helth", &FirePoint::helth); }

    /// One hit of water.
    void Decrease();
    void Stop();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnParticleHit(Engine::SceneObject& /*source*/) override { Decrease(); }

    int helth = 5; ///< Hits of water that it still takes.

    int maxHelth = 0;
    Engine::Ref<Velmora::BaseEffect> effect;
    float maxFireSize = 0; ///< Of the flames' particles, before any water.
};
