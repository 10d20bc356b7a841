/*
 * Holds what drains share: the open state, the question put to onSuckFunc, and the bubbles at the
 * mouth. StartSucking marks the drain open and asks; FinishSucking marks it closed and ends the
 * bubbles that OnCreate started.
 */
#include "game/Parts/Water/WaterSucker.h"

#include "game/Effect/BubbleEffect.h"
#include "game/Effect/PutEffect.h"

namespace {

constexpr Engine::Vec3 BubbleOffset{0, 0.5f, 0};

} // namespace

void WaterSucker::Describe(Engine::Fields<WaterSucker>& fields) {
    fields.Add("suckingPoint", &WaterSucker::suckingPoint)
        .Add("showBubbleEffectOnCreate", &WaterSucker::showBubbleEffectOnCreate);
}

void WaterSucker::OnCreate() {
    if (showBubbleEffectOnCreate) {
        bubbleEffect = PutEffect(Velmora::ObjectType::BubbleEffect, Owner()).As<BubbleEffect>();
    }
    if (bubbleEffect) {
        bubbleEffect->Prepare(suckingPoint, BubbleOffset);
        bubbleEffect->UpdateBubbleAmount(BubbleEffect::BubbleAmountType::Little);
        bubbleEffect->Play();
    }
}

void WaterSucker::StartSucking() {
    // First, since a pool whose water is already below the mouth finishes the drain inside the call.
    sucking = true;
    if (onSuckFunc) {
        // The answer is dropped here; Cork overrides this method to make use of it.
        onSuckFunc(*this);
    }
}

// Also called on drains that never opened, once the water has sunk past them.
void WaterSucker::FinishSucking() {
    sucking = false;
    if (bubbleEffect) {
        bubbleEffect->Stop();
    }
}

void WaterSucker::PlayBurst() {
    if (const auto burst = PutEffect(Velmora::ObjectType::BubbleBrustEffect, suckingPoint)) {
        burst->Init();
        burst->Play();
    }
}
