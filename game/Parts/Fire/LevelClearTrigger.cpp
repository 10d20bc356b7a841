/*
 * Reports a rescue to the current stage when the chosen object enters the trigger.
 */
#include "game/Parts/Fire/LevelClearTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Common/ThisStageManager.h"

void LevelClearTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (target == Engine::Ref<Engine::SceneObject>(other.Owner())) {
        // Disabled before reporting, so that a later entry cannot count again.
        GetComponent<Engine::Collider>()->SetEnabled(false);
        CurrentStage()->Rescued();
    }
}
