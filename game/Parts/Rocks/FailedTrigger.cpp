#include "game/Parts/Rocks/FailedTrigger.h"

#include "engine/physics/Collider.h"
#include "framework/Common/ObjectSearcher.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Gears/MovingStopper.h"
#include "game/Parts/World.h"

namespace {

/// Enough for a zone at the head of somebody who lies pinned.
constexpr float CrushRadius = 0.8f;

void CrushPeopleAt(Engine::Vec3 point) {
    const auto layers = Engine::LayerMask::Of({Layers::Player});
    for (const auto& collider : Velmora::ObjectSearcher::OverlapSphere(point, CrushRadius, layers)) {
        if (const auto human = collider->GetComponent<PlayerCharactor>()) {
            human->BeCrushed();
        }
    }
}

} // namespace

void FailedTrigger::OnTriggerEnter(Engine::Collider& other) {
    const auto trigger = GetComponent<Engine::Collider>();
    if (!trigger->IsEnabled() || !other.Owner().HasTag(Tags::Finish) || CurrentStage()->IsLevelClear()) {
        return;
    }
    PlayPooledEffect(Velmora::ObjectType::BloodEffect, Owner().Position());
    CrushPeopleAt(Owner().Position());
    // Left playable, the stage could still be cleared behind the failure screen.
    CurrentStage()->Failed();
    ThisGameManager::GetInstance().GameOver();
    if (const auto stopper = Owner().Parent()->GetComponentBelow<MovingStopper>()) {
        stopper->Stop();
    }
    trigger->SetEnabled(false);
}
