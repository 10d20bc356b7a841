/*
 * Fits the mesh to the depth of water, and hides it before its scale could reach zero.
 */
#include "game/Parts/Water/WaterFill.h"

void WaterFill::OnLateUpdate() {
    const float depth = surface->Position().z - Owner().Position().z;
    if (depth <= 0) {
        surface->SetActive(false);
        Owner().SetActive(false);
        return;
    }
    const Engine::Vec3 scale = Owner().LocalScale();
    Owner().SetLocalScale({scale.x, scale.y, depth});
}
