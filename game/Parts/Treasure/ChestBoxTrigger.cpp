/*
 * Lets a person who enters the trigger open the chest after a short delay, then reports the rescue
 * if the stage is still playable.
 */
#include "game/Parts/Treasure/ChestBoxTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

constexpr float ArriveSeconds = 0.8f;

} // namespace

void ChestBoxTrigger::OnTriggerEnter(Engine::Collider& other) {
    const auto human = other.GetComponent<PlayerCharactor>();
    if (!human) {
        return;
    }
    // Off at once, so nobody else can start a second countdown.
    GetComponent<Engine::Collider>()->SetEnabled(false);
    Zandrix::DoAfterSeconds(*this, ArriveSeconds, [this, human] {
        // Pays before the rescue is reported.
        targetBox->DoOpening(false);
        if (const auto stage = CurrentStage(); stage->IsPlayable()) {
            stage->Rescued();
        }
        human->PlayDance(0);
    });
}
