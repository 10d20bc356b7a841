/*
 * Registers the effect classes that data can name; a new one must join the list.
 */
#include "game/Effect/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Effect/BrokenFloorEffect.h"
#include "game/Effect/BubbleEffect.h"

void RegisterEffectComponents(Engine::ClassRegistry& registry) {
    registry.Add<BrokenFloorEffect, BubbleEffect>();
}
