#pragma once

#include "sdk/Ads/Mediation/ApplovinAdMediation.h"
#include "sdk/Ads/Mediation/StubAdMediations.h"

#include <array>

namespace Zandrix::Ads {

/// The ids of the header-bidding service on one platform. A format with no id gets no bid.
struct AmazonAdIds {
    static void Describe(Engine::Fields<AmazonAdIds>& fields);
    /// Those of the SDK's demo app.
    static AmazonAdIds Demo(Platform::Os platform);

    bool IsValid() const { return !AppId.empty(); }
    AmazonAdIds& Trim();

    std::string AppId{};
    std::string BannerId{};
    std::string TabletBannerId{};
    std::string InterstitialId{};
    std::string RewardedId{};
};

/// A binding for each mediation service on each platform, of which a run uses one.
struct AdIdSets {
    static void Describe(Engine::Fields<AdIdSets>& fields);
    /// Ids that serve test ads, for development builds.
    static AdIdSets Test();
    /// The ids of the SDK's demo app.
    static MopubAdMediation DemoMopub(Platform::Os platform);

    /// The first binding of that type for that platform; null when there is none.
    AdMediation* Find(AdMediationType type, Platform::Os platform);
    /// Gives each binding the type and platform of its place, and trims its ids.
    void Tidy();

    MopubAdMediation mopubAdIdsForAndroid{Platform::Os::Android};
    MopubAdMediation mopubAdIdsForIos{Platform::Os::Ios};
    ApplovinAdMediation maxAdIdsForAndroid{Platform::Os::Android};
    ApplovinAdMediation maxAdIdsForIos{Platform::Os::Ios};
    IronsourceAdMediation ironsourceAdIdsForAndroid{Platform::Os::Android};
    IronsourceAdMediation ironsourceAdIdsForIos{Platform::Os::Ios};
    AdmobAdMediation admobAdIdsForAndroid{Platform::Os::Android};
    AdmobAdMediation admobAdIdsForIos{Platform::Os::Ios};

private:
    std::array<AdMediation*, 8> All();
};

} // namespace Zandrix::Ads
