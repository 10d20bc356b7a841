/*
 * Sets up the bindings that have no service: their constructors choose the mediation type and,
 * where needed, the background flag or filler ids. The clones start from a fresh object and take
 * their ids through the base class. The one lookup here asks the manager which formats are in use.
 */
#include "sdk/Ads/Mediation/StubAdMediations.h"

#include "engine/core/Log.h"
#include "sdk/Ads/AdManager.h"

namespace Zandrix::Ads {

AdmobAdMediation::AdmobAdMediation(::Platform::Os platform) : AdMediation(AdMediationType::AdmobOpenbidding, platform) {
    ShouldShowPellucorBannerBackground = true;
}

std::unique_ptr<AdmobAdMediation> AdmobAdMediation::Clone() const {
    auto copy = std::make_unique<AdmobAdMediation>();
    CopyFirstIdsTo(*copy);
    return copy;
}

IronsourceAdMediation::IronsourceAdMediation(::Platform::Os platform)
    : AdMediation(AdMediationType::IronsourceLevelplay, platform) {
    ShouldShowPellucorBannerBackground = true;
    BannerId = InterstitialId = RewardedVideoId = "NEEDLESS_TO_SET";
}

void IronsourceAdMediation::Describe(Engine::Fields<IronsourceAdMediation>& fields) {
    // The base class's fields are included first, so the app key is described in addition to them.
    fields.Include<AdMediation>().Add("IronsourceAppKey", &IronsourceAdMediation::IronsourceAppKey);
}

std::unique_ptr<IronsourceAdMediation> IronsourceAdMediation::Clone() const {
    auto copy = std::make_unique<IronsourceAdMediation>();
    CopyFirstIdsTo(*copy);
    // The base helper works on what every binding shares, so the key that only this class has is
    // copied here.
    copy->IronsourceAppKey = IronsourceAppKey;
    return copy;
}

// The formats are tried in the order banner, interstitial, rewarded video, and each must be both
// in use and have an id. With a banner in use but without an id, the interstitial's id is returned
// if that format qualifies.
std::optional<std::string> MopubAdMediation::GetAnyId() const {
    const AdManager& ads = AdManager::Instance();
    if (ads.UsesBanner() && !BannerId.empty()) {
        return BannerId;
    }
    if (ads.UsesInterstitial() && !InterstitialId.empty()) {
        return InterstitialId;
    }
    if (ads.UsesRewardBasedVideo() && !RewardedVideoId.empty()) {
        return RewardedVideoId;
    }
    Engine::Log::Error("No ad unit is in use. If the app shows no ads, remove Settings/AdManager.json.");
    return std::nullopt;
}

UnexpectedAdMediaiton::UnexpectedAdMediaiton() : AdMediation(AdMediationType::Dummy, ::Platform::Os::Other) {
    BannerId = InterstitialId = RewardedVideoId = "unexpected";
}

} // namespace Zandrix::Ads
