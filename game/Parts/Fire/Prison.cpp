/*
 * Remembers the character in a cage and lets them escape when a collider on the player layer
 * leaves the trigger. A search at the start finds one who is already inside; later arrivals are
 * also told that they are caught.
 */
#include "game/Parts/Fire/Prison.h"

#include "engine/physics/Collider.h"
#include "framework/Common/ObjectSearcher.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/World.h"

namespace {

// Half extents, so the box searched is 2 units along each side.
constexpr Engine::Vec3 SearchHalfExtents{1};

bool IsCharacter(const Engine::Collider& collider) {
    return collider.Owner().MyLayer() == Engine::Layer::Named(Layers::Player);
}

} // namespace

void Prison::OnStart() {
    const auto inside = Velmora::ObjectSearcher::OverlapBox(Owner().Position(), SearchHalfExtents, Engine::Vec3{0},
                                                            Engine::LayerMask::Of({Layers::Player}));
    if (!inside.empty()) {
        // Only the first collider found is considered, so one prisoner at most is remembered.
        prisoner = inside.front()->GetComponent<PlayerCharactor>();
    }
}

void Prison::OnTriggerEnter(Engine::Collider& other) {
    if (!IsCharacter(other)) {
        return;
    }
    prisoner = other.GetComponent<PlayerCharactor>();
    if (prisoner) {
        prisoner->Caught();
    }
}

void Prison::OnTriggerExit(Engine::Collider& other) {
    if (prisoner && IsCharacter(other)) {
        prisoner->Escape();
    }
}
