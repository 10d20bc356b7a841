/*
 * Adds the base effect and the two effects built on GUI parts to the registry in one call.
 */
#include "framework/Effect/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Effect/BaseEffect.h"
#include "framework/Effect/GetCoinEffect.h"
#include "framework/Effect/KagayakiEffect.h"

namespace Velmora {

void RegisterEffectComponents(Engine::ClassRegistry& registry) {
    registry.Add<BaseEffect, GetCoinEffect, KagayakiEffect>();
}

} // namespace Velmora
