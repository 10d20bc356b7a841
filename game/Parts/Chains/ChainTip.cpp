/*
 * Ties a plug to its end of the rope, and starts a ring's connection when the player drags it into
 * a free hand. The hand then does the rest in PlayConnectionToChainTip().
 */
#include "game/Parts/Chains/ChainTip.h"

#include "engine/physics/Collision.h"
#include "game/Common/Player.h"
#include "game/Common/ThisGameManager.h"
#include "game/Parts/Chains/ArmHandOfChainTip.h"

void ChainTip::Describe(Engine::Fields<ChainTip>& fields) {
    fields.Include<Connecter>()
        .Add("distanceFromCenter", &ChainTip::distanceFromCenter)
        .Add("tipType", &ChainTip::tipType);
}

Engine::Vec3 ChainTip::Eye() const {
    return Owner().Position() + Owner().Forward() * distanceFromCenter;
}

void ChainTip::OnCollisionEnter(const Engine::Collision& collision) {
    const auto hand = collision.Other().GetComponent<ArmHandOfChainTip>();
    // The hand's own override covers the case in which the hand is the one dragged.
    if (tipType == TipType::Circle && hand && !hand->IsConnected() && IsCarried()) {
        hand->PlayConnectionToChainTip(*this);
    }
}

bool ChainTip::IsCarried() const {
    return !isConnected && ThisGameManager::GetInstance().MyPlayer().IsSameObject(Owner());
}
