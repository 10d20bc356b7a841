/*
 * Adds the component classes of the ads part to a class registry in one call; a new component of
 * this part needs its type in that list.
 */
#include "sdk/Ads/Components.h"

#include "sdk/Ads/AdvertisingIdentifierObject.h"
#include "sdk/Ads/UI/BannerBackground.h"
#include "sdk/Ads/UI/DummyAdsScreen.h"
#include "sdk/Ads/UI/PreAdsDialog.h"
#include "sdk/Ads/UI/PreAdsDialogAnimation.h"

namespace Zandrix {

void RegisterAdsComponents(Engine::ClassRegistry& registry) {
    registry.Add<Ads::AdvertisingIdentifierObject, Ads::UI::BannerBackground, Ads::UI::DummyAdsScreen,
                 Ads::UI::PreAdsDialog, Ads::UI::PreAdsDialogAnimation>();
}

} // namespace Zandrix
