/*
 * Adds the pre-ads dialog animation and the ad manager component to the class registry in one
 * call.
 */
#include "framework/Ads/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Ads/CranvoxPreAdsDialogAnimation.h"
#include "framework/Ads/VelmoraAdManager.h"

namespace Velmora {

void RegisterAdsComponents(Engine::ClassRegistry& registry) {
    registry.Add<CranvoxPreAdsDialogAnimation, VelmoraAdManager>();
}

} // namespace Velmora
