/*
 * Strikes an arriving object off the pending list and reports one rescue, even if it was listed
 * twice.
 */
#include "game/Common/Triggers/LotterySlot.h"

#include "engine/physics/Collider.h"
#include "game/Common/ThisStageManager.h"

void LotterySlot::OnTriggerEnter(Engine::Collider& other) {
    if (std::erase(ids, Engine::Ref<Engine::SceneObject>(other.Owner())) > 0) {
        CurrentStage()->Rescued();
    }
}
