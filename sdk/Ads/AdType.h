#pragma once

namespace Zandrix::Ads {

enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3 };

enum class AdPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6,
};

enum class AdMediationType {
    Dummy = -1,
    MopubWaterfall = 0,
    ApplovinMax = 10,
    IronsourceLevelplay = 20,
    AdmobOpenbidding = 30,
};

} // namespace Zandrix::Ads
