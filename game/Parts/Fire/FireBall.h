#pragma once

#include "framework/Effect/BaseEffect.h"

/// A ball that burns characters and bursts balloons, until it is put out.
class FireBall : public Engine::Component {
public:
    bool IsBurning() const { return burning; }
    void Burn();
    /// Also frees it to roll out of the play plane.
    void Extinguished();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnParticleHit(Engine::SceneObject& source) override;

    Engine::Ref<Velmora::BaseEffect> fireEffect; ///< The first below it, if any.
    bool burning = true;
};
