#pragma once

#include "game/Parts/Machines/PoweredMachine.h"

/// A cup that its own weight holds in place, until power makes every body of it light for good.
class GearCup : public PoweredMachine {
public:
    void EnableCallback() override;
    void DisableCallback() override {}

private:
    void OnCreate() override { rbs = GetComponentsBelow<Engine::RigidBody>(); }

    std::vector<Engine::Ref<Engine::RigidBody>> rbs;
};
