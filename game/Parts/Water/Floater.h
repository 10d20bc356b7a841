#pragma once

#include "game/Parts/Water/BaseFloat.h"

/// A raft. It carries whoever lands on it, and from then on counts as floor.
class Floater : public BaseFloat {
public:
    static void Describe(Engine::Fields<Floater>& fields);

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    float CarriedWeight() const override { return additionalCapacity * g; }
    void Rescue(BaseCharactor& chara) override;

    Engine::Ref<Engine::Collider> floaterCollider;
    float additionalCapacity = 0; ///< The mass of each landing, summed.
};
