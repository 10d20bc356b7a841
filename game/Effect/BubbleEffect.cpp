/*
 * Places the bubbles at a head, lets the tracker on the same object keep them there, and switches
 * between two emission rates.
 */
#include "game/Effect/BubbleEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "game/Parts/Characters/PositionTracker.h"

namespace {

// Bubbles a second.
constexpr float DefaultRate = 9;
constexpr float LittleRate = 3;

} // namespace

void BubbleEffect::OnCreate() {
    BaseEffect::OnCreate();
    positionTracker = GetComponent<PositionTracker>();
}

void BubbleEffect::Prepare(Engine::Ref<Engine::SceneObject> head, Engine::Vec3 offset) {
    // An empty head leaves both the position and the tracking as they were.
    if (head) {
        Owner().SetPosition(head->Position() + offset);
        positionTracker->Prepare(*head, offset);
        positionTracker->SetTracking(true);
    }
}

void BubbleEffect::UpdateBubbleAmount(BubbleAmountType type) {
    MyEffect()->SetRate(type == BubbleAmountType::Little ? LittleRate : DefaultRate);
}
