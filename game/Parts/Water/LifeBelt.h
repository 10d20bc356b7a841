#pragma once

#include "game/Parts/Water/BaseFloat.h"

/// A ring for somebody who struggles at the surface. In the water it also carries the bodies that are tied to it.
class LifeBelt : public BaseFloat {
public:
    static void Describe(Engine::Fields<LifeBelt>& fields);

    /// Of the carried bodies that are still there and active.
    float TotalWeight() const;

private:
    float CarriedWeight() const override { return floating ? TotalWeight() : 0; }
    void RiseTo(float surfaceHeight) override;
    void OnLeaveWater() override { myRb->SetConstraints(Engine::Constraints::PositionY); }

    std::vector<Engine::Ref<Engine::RigidBody>> additionalCapacity;
};
