#pragma once

#include "engine/core/math/Curve.h"
#include "engine/physics/RigidBody.h"

/// A board that tips once, when anything enters its trigger.
class Cup : public Engine::Component {
public:
    static void Describe(Engine::Fields<Cup>& fields) { fields.Add("itaRb", &Cup::itaRb).Add("curve", &Cup::curve); }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::RigidBody> itaRb; ///< The board.
    Engine::Curve curve;                  ///< Shape of the tipping, over 0..1.
};
