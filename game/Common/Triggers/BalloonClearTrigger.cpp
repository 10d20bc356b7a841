/*
 * Checks each collider that enters for a burning ball, and fails the stage before it calls for the
 * game over.
 */
#include "game/Common/Triggers/BalloonClearTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Chains/BalloonModel.h"
#include "game/Parts/Fire/FireBall.h"

void BalloonClearTrigger::Describe(Engine::Fields<BalloonClearTrigger>& fields) {
    fields.Add("balloons", &BalloonClearTrigger::balloons).Add("failEffect", &BalloonClearTrigger::failEffect);
}

void BalloonClearTrigger::OnTriggerEnter(Engine::Collider& other) {
    const auto ball = other.GetComponent<FireBall>();
    // An unset balloon counts as gone, so an empty list never ends the game.
    const auto isWhole = [](const auto& balloon) { return balloon && !balloon->Breaking(); };
    if (!ball || !ball->IsBurning() || std::ranges::none_of(balloons, isWhole) || !CurrentStage()->IsPlayable()) {
        return;
    }
    if (failEffect) {
        failEffect->Play();
    }
    // Left playable, the stage could still be cleared behind the failure screen.
    CurrentStage()->Failed();
    ThisGameManager::GetInstance().GameOver();
    // Stays off even if the failure is undone later, so another ball does not end the game here
    // again.
    GetComponent<Engine::Collider>()->SetEnabled(false);
}
