/*
 * Moves its object part of the way to the target on each update, while tracking is on and the
 * target exists. Prepare fixes the separation to keep.
 */
#include "game/Parts/Characters/PositionTracker.h"

#include "engine/core/Time.h"
#include "game/Parts/World.h"

void PositionTracker::Describe(Engine::Fields<PositionTracker>& fields) {
    fields.Add("targetTrans", &PositionTracker::targetTrans)
        .Add("speed", &PositionTracker::speed)
        .Add("playTracking", &PositionTracker::playTracking)
        .Add("diff", &PositionTracker::diff);
}

void PositionTracker::Prepare(Engine::SceneObject& target, Engine::Vec3 offset) {
    targetTrans = target;
    diff = offset + World::Flat(Owner().Position() - target.Position());
}

void PositionTracker::OnUpdate() {
    if (playTracking && targetTrans) {
        // At a speed of 10, a frame of 0.02 seconds closes a fifth of the gap.
        Owner().SetPosition(
            Engine::Lerp(Owner().Position(), targetTrans->Position() + diff, Engine::Time::Delta() * speed));
    }
}
