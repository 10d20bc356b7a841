/*
 * Collects the renderers and the collider below a model when it is created, then shows, hides and
 * adjusts them as one. Parts attached later are not picked up.
 */
#include "framework/LevelDesign/MapModel.h"

#include "engine/physics/Collider.h"

namespace Velmora {

void MapModel::OnCreate() {
    rendererList = GetComponentsBelow<Engine::Renderer>();
    collider = GetComponentBelow<Engine::Collider>();
    // A model without a parent leaves `mapObj` empty.
    if (const auto parent = Owner().Parent()) {
        mapObj = parent->GetComponent<MapObject>();
    }
}

void MapModel::UpdateState(bool show) {
    for (const auto& renderer : rendererList) {
        renderer->SetEnabled(show);
    }
    UpdateCollisionEnable(show);
}

void MapModel::UpdateTriggerState(bool isTrigger) {
    if (collider) {
        collider->SetTrigger(isTrigger);
    }
}

void MapModel::UpdateCollisionEnable(bool enabled) {
    if (collider) {
        collider->SetEnabled(enabled);
    }
}

void MapModel::UpdateMaterialTexture(Engine::Asset<Engine::Texture> texture) {
    // `at` throws when the model has no renderer.
    rendererList.at(0)->SetMaterialTexture(std::move(texture));
}

} // namespace Velmora
