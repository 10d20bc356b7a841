/*
 * Applies the ground material that is current at each play, and then plays as its base does.
 */
#include "game/Effect/BrokenFloorEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "game/Common/Environment/CurrentColors.h"

void BrokenFloorEffect::PlayEffect(Engine::Vec3 position, int count) {
    MyEffect()->SetMaterial(CurrentColors().GroundMat());
    BaseEffect::PlayEffect(position, count);
}
