/*
 * Stings characters and bursts balloons as they enter. The two checks are independent, so an
 * object with both components gets both.
 */
#include "game/Parts/Fire/NeedleArea.h"

#include "engine/physics/Collider.h"
#include "game/Parts/Chains/BalloonModel.h"
#include "game/Parts/Characters/BaseCharactor.h"

void NeedleArea::OnTriggerEnter(Engine::Collider& other) {
    if (const auto character = other.GetComponent<BaseCharactor>()) {
        character->BeStung();
    }
    if (const auto balloon = other.GetComponent<BalloonModel>()) {
        balloon->Break();
    }
}
