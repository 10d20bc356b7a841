#pragma once

#include "game/Parts/Chains/ArmHandOfChainTip.h"
#include "game/Parts/Interfaces.h"

class Balloon;

/// The claws by which the player leads the `Balloon` on their parent.
class BalloonHand : public ArmHandOfChainTip, public MovableObj {
public:
    void OnHang() override;
    void OnRelease() override;

private:
    void OnCreate() override;

    Engine::Ref<Balloon> balloon;
};
