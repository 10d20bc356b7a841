/*
 * Passes one registry to the registration function of each SDK area in turn. An area whose
 * function is not called here stays unknown to data that names its components.
 */
#include "sdk/Components.h"

#include "sdk/Ads/Components.h"
#include "sdk/Common/Components.h"
#include "sdk/Consent/Components.h"
#include "sdk/CrossPromotion/Components.h"
#include "sdk/SkinSelector/Components.h"
#include "sdk/UI/Components.h"

namespace Zandrix {

void RegisterComponents(Engine::ClassRegistry& registry) {
    RegisterCommonComponents(registry);
    RegisterConsentComponents(registry);
    RegisterSkinSelectorComponents(registry);
    RegisterUIComponents(registry);
    RegisterAdsComponents(registry);
    RegisterCrossPromotionComponents(registry);
}

} // namespace Zandrix
