/*
 * Adds the card and its video view to the class registry that the caller hands in.
 */
#include "sdk/CrossPromotion/Components.h"

#include "sdk/CrossPromotion/CrossPromotionAdPlayer.h"
#include "sdk/CrossPromotion/PromoVideoView.h"

namespace Zandrix {

void RegisterCrossPromotionComponents(Engine::ClassRegistry& registry) {
    registry.Add<CrossPromotion::CrossPromotionAdPlayer, CrossPromotion::PromoVideoView>();
}

} // namespace Zandrix
