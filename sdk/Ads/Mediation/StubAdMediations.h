#pragma once

#include "sdk/Ads/Mediation/AdMediation.h"

#include <optional>

// Bindings with no service behind them. The first three never finish initialising, so with one of them chosen every
// request for an ad fails with `NotInitedYet`.
namespace Zandrix::Ads {

class AdmobAdMediation : public AdMediation {
public:
    explicit AdmobAdMediation(::Platform::Os platform = ::Platform::Os::Ios);

    void InitSdk() override {}
    std::unique_ptr<AdmobAdMediation> Clone() const;
};

class IronsourceAdMediation : public AdMediation {
public:
    explicit IronsourceAdMediation(::Platform::Os platform = ::Platform::Os::Ios);

    static void Describe(Engine::Fields<IronsourceAdMediation>& fields);

    void InitSdk() override {}
    void SetCallbacks() {}
    std::unique_ptr<IronsourceAdMediation> Clone() const;

    std::string IronsourceAppKey;
};

class MopubAdMediation : public AdMediation {
public:
    explicit MopubAdMediation(::Platform::Os platform = ::Platform::Os::Ios)
        : AdMediation(AdMediationType::MopubWaterfall, platform) {}

    void InitSdk() override { ShouldShowPellucorBannerBackground = true; }
    /// The id of the first format that is used and has one. Nothing, with an error logged, when there is none.
    std::optional<std::string> GetAnyId() const;
};

/// Stands in when the settings have no ids for this platform: it initialises, and no ad ever loads.
class UnexpectedAdMediaiton : public AdMediation {
public:
    UnexpectedAdMediaiton();
};

} // namespace Zandrix::Ads
