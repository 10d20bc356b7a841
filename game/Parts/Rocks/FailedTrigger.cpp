/*
 * Turns the touch of an object tagged Finish into a lost game: it plays an effect, fails the
 * stage, ends the game, halts a stopper found below its parent and then switches itself off.
 */
#include "game/Parts/Rocks/FailedTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Gears/MovingStopper.h"
#include "game/Parts/World.h"

void FailedTrigger::OnTriggerEnter(Engine::Collider& other) {
    const auto trigger = GetComponent<Engine::Collider>();
    // The enabled check drops a contact that is still reported after the trigger has fired.
    if (!trigger->IsEnabled() || !other.Owner().HasTag(Tags::Finish) || CurrentStage()->IsLevelClear()) {
        return;
    }
    PlayPooledEffect(Velmora::ObjectType::BloodEffect, Owner().Position());
    // Left playable, the stage could still be cleared behind the failure screen.
    CurrentStage()->Failed();
    ThisGameManager::GetInstance().GameOver();
    if (const auto stopper = Owner().Parent()->GetComponentBelow<MovingStopper>()) {
        stopper->Stop();
    }
    trigger->SetEnabled(false);
}
