#pragma once

#include "platform/BannerPosition.h"

namespace Zandrix::Ads {

enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3 };

/// Where a banner stands, as the mediation service takes it.
using AdPosition = Platform::BannerPosition;

enum class AdMediationType {
    Dummy = -1,
    MopubWaterfall = 0,
    ApplovinMax = 10,
    IronsourceLevelplay = 20,
    AdmobOpenbidding = 30,
};

} // namespace Zandrix::Ads
