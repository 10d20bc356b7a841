/*
 * Holds a rock down with an optional pull and clears the game once it has been lifted far enough.
 * The pull is renewed at each update, while a routine watches the height and ends in the removal,
 * which tells the human.
 */
#include "game/Parts/Rocks/Weight.h"

#include "engine/core/scene/Scene.h"
#include "game/Common/Player.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/HumanPoint.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/World.h"

namespace {

constexpr Engine::Vec3 Pull{0, 0, -10};
/// How far the rock must rise, and how much further while the player is still holding something.
constexpr float Rise = 0.7f;
constexpr float ExtraRiseWhileHeld = 0.05f;

} // namespace

void Weight::Describe(Engine::Fields<Weight>& fields) {
    fields.Add("rockTrans", &Weight::rockTrans)
        .Add("humanPoint", &Weight::humanPoint)
        .Add("shouldAddGravity", &Weight::shouldAddGravity);
}

void Weight::OnCreate() {
    rockTrans->SetTag(Tags::Finish);
    myRb = rockTrans->GetComponent<Engine::RigidBody>();
}

void Weight::OnUpdate() {
    if (shouldAddGravity) {
        myRb->AddForce(Pull, Engine::ForceMode::Acceleration);
    }
}

Engine::Routine Weight::WatchRise() {
    const float goal = rockTrans->Position().z + Rise;
    const Player& player = ThisGameManager::GetInstance().MyPlayer();
    // A rock that starts at z 1 has its goal at 1.7. At 1.72 the wait goes on while the player
    // holds something; above 1.75 it ends either way.
    while (rockTrans->Position().z <= goal + ExtraRiseWhileHeld &&
           (rockTrans->Position().z < goal || player.HangingObj())) {
        co_await Engine::NextFrame{};
    }
    OnRemove();
}

void Weight::OnRemove() {
    // A call outside play returns before the flag is set, so a later call can still clear the
    // game.
    if (!CurrentStage()->IsPlayable() || std::exchange(isRemoved, true)) {
        return;
    }
    StopAllRoutines();
    if (const auto human =
            humanPoint ? humanPoint->MyHuman() : Engine::Scene::Instance().FindComponent<PlayerCharactor>()) {
        human->GameClear();
    }
}
