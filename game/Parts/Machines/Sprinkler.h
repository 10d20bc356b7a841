#pragma once

#include "framework/Effect/BaseEffect.h"
#include "game/Parts/Machines/PoweredRotor.h"

/// A head that whirls about its own Y axis, and sprays from every effect below it while it spins fast.
class Sprinkler : public PoweredRotor {
private:
    void OnCreate() override;
    void Turn(float degrees) override { Owner().Rotate(Engine::Axis::Y * degrees); }
    void Launch() override;
    void Stop() override;

    std::vector<Engine::Ref<Velmora::BaseEffect>> waterEffectList;
};
