#pragma once

#include "framework/Effect/BaseEffect.h"

/// Debris in the colour of the ground.
class BrokenFloorEffect : public Velmora::BaseEffect {
public:
    using BaseEffect::PlayEffect;
    void PlayEffect(Engine::Vec3 position, int count) override;
};
