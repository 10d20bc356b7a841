#pragma once

#include "framework/Effect/BaseEffect.h"

class PositionTracker;

/// The bubbles over a drowning head.
class BubbleEffect : public Velmora::BaseEffect {
public:
    enum class BubbleAmountType { Default = 0, Little = 1 };

    /// Follows the head at that offset from now on.
    void Prepare(Engine::Ref<Engine::SceneObject> head, Engine::Vec3 offset);
    void UpdateBubbleAmount(BubbleAmountType type);

private:
    void OnCreate() override;

    Engine::Ref<PositionTracker> positionTracker;
};
