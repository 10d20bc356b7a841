/*
 * Fills the caller's class registry with the framework's components by passing it to one
 * registration function per area. Each area decides which of its own classes to add, so a new
 * class belongs in its area's function, while a new area needs its header and a call here.
 */
#include "framework/Components.h"

#include "framework/Actor/Components.h"
#include "framework/Ads/Components.h"
#include "framework/Camera/Components.h"
#include "framework/Color/Components.h"
#include "framework/Common/Components.h"
#include "framework/Effect/Components.h"
#include "framework/LevelDesign/Components.h"
#include "framework/Mesh/Components.h"
#include "framework/Score/Components.h"
#include "framework/Skin/Components.h"
#include "framework/Spawner/Components.h"
#include "framework/ui/Components.h"

namespace Velmora {

void RegisterComponents(Engine::ClassRegistry& registry) {
    RegisterActorComponents(registry);
    RegisterAdsComponents(registry);
    RegisterCameraComponents(registry);
    RegisterColorComponents(registry);
    RegisterCommonComponents(registry);
    RegisterEffectComponents(registry);
    RegisterLevelDesignComponents(registry);
    RegisterMeshComponents(registry);
    RegisterScoreComponents(registry);
    RegisterSkinComponents(registry);
    RegisterSpawnerComponents(registry);
    RegisterUIComponents(registry);
}

} // namespace Velmora
