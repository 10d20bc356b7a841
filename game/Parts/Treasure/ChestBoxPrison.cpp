/*
 * Opens a closed chest as it leaves this trigger, and reports the rescue.
 */
#include "game/Parts/Treasure/ChestBoxPrison.h"

#include "engine/physics/Collider.h"
#include "game/Common/ThisStageManager.h"

void ChestBoxPrison::OnTriggerEnter(Engine::Collider& other) {
    if (const auto chest = other.GetComponent<ChestBox>()) {
        target = chest;
    }
}

void ChestBoxPrison::OnTriggerExit(Engine::Collider& other) {
    const auto chest = other.GetComponent<ChestBox>();
    if (!chest) {
        return;
    }
    target = chest;
    // `DoOpening()` ignores an open chest by itself, but the rescue would be reported again.
    if (!target->Opened()) {
        target->DoOpening(false);
        CurrentStage()->Rescued();
    }
}
