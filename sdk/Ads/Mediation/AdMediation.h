#pragma once

#include "engine/core/Event.h"
#include "engine/core/data/Fields.h"
#include "platform/DeviceInfo.h"
#include "sdk/Ads/AdRevenue.h"
#include "sdk/Ads/AdReward.h"
#include "sdk/Consent/ConsentManagementPlatformStatus.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Zandrix::Ads {

/// A binding: the ids of one ad service on one platform, and the operations through which `AdManager` drives it.
/// The base initialises at once and never loads anything.
///
/// A binding lives on the main thread. It hands its service's callbacks over before it acts on them, so its state
/// needs no lock and its events are raised there.
class AdMediation {
public:
    enum class AdState { Idle = 0, Loading = 1, Loaded = 2, Shown = 3 };
    /// Whether an interstitial may stand in for an app-open ad that is not loaded.
    enum class AppOpenAdsType { OnlyAdmob = 0, AdmobAndInterstitial = 1 };

    using ConsentStatus = Consent::ConsentManagementPlatformStatus;
    using ConsentCallback = std::function<void(bool success, ConsentStatus status)>;

    // Each event begins with the id of the ad unit.
    using UnitEvent = Engine::Event<const std::string&>;
    using RevenueEvent = Engine::Event<const std::string&, const AdRevenue&>;
    using RewardEvent = Engine::Event<const std::string&, const AdReward&>;
    using FailureEvent = Engine::Event<const std::string&, const std::string&>;

    // Header bidding: the sizes of the slots, and the names under which its answers reach the mediation service.
    static constexpr int AmazonBannerWidth = 320;
    static constexpr int AmazonBannerHeight = 50;
    static constexpr int AmazonRewardedWidth = 320;
    static constexpr int AmazonRewardedHeight = 480;
    static constexpr const char* AmazonEventResponse = "amazon_ad_response";
    static constexpr const char* AmazonEventError = "amazon_ad_error";

    virtual ~AdMediation() = default;

    static void Describe(Engine::Fields<AdMediation>& fields);

    virtual std::string ToString() const;
    /// Removes the white space around each id.
    void Trim();
    /// A fresh binding with the same ids. Null, with an error logged, for a type that cannot be copied this way.
    std::unique_ptr<AdMediation> Clone() const;

    virtual void InitSdk();
    /// Lets the user answer the service's consent form again.
    virtual void UpdateConsentManagementPlatformStatus(ConsentCallback done);

    virtual void InitBanner() { bannerState = AdState::Idle; }
    virtual void LoadBanner(AdPosition /*position*/) { bannerState = AdState::Loading; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    /// A banner goes from loading straight to shown.
    bool IsBannerLoaded() const { return IsBannerShown(); }
    bool IsBannerShown() const { return bannerState == AdState::Shown; }

    virtual bool IsInterstitialLoaded() const { return interstitialState == AdState::Loaded; }
    virtual void InitInterstitial() { interstitialState = AdState::Idle; }
    virtual void LoadInterstitial() { interstitialState = AdState::Loading; }
    virtual void ShowInterstitial() {}
    virtual void HideInterstitial(float /*delay*/) {}
    bool IsInterstitialShown() const { return interstitialState == AdState::Shown; }

    virtual bool IsRewardedAdLoaded() const { return rewardedState == AdState::Loaded; }
    virtual void InitRewardedAd() { rewardedState = AdState::Idle; }
    virtual void LoadRewardedAd() { rewardedState = AdState::Loading; }
    virtual void ShowRewardedAd() {}
    virtual void HideRewardedAd(const AdReward& /*reward*/) {}
    bool IsRewardedAdShown() const { return rewardedState == AdState::Shown; }

    virtual bool ShouldShowPreAdsDialogForAppOpenAds() const { return false; }
    virtual bool IsAppOpenAdLoaded() const { return appOpenState == AdState::Loaded; }
    virtual void InitAppOpenAd() { appOpenState = AdState::Idle; }
    virtual void LoadAppOpenAd() { appOpenState = AdState::Loading; }
    /// False when it had nothing to show.
    virtual bool ShowAppOpenAd() { return false; }
    virtual void HideAppOpenAd(float /*delay*/) {}

    AdMediationType Type = AdMediationType::MopubWaterfall;
    ::Platform::Os Platform = ::Platform::Os::Ios;
    AppOpenAdsType AppOpenAdsStyle = AppOpenAdsType::OnlyAdmob;
    std::string BannerId;
    std::string InterstitialId;
    std::string InterstitialId2;
    std::string InterstitialId3;
    std::string RewardedVideoId;
    std::string RewardedVideoId2;
    std::string RewardedVideoId3;
    bool UsesMultiAdUnitLoading = true; ///< A failed load goes on to the format's next id.

    ConsentStatus ConsentManagementPlatformStatus = ConsentStatus::Undefined;
    bool ShouldShowPellucorBannerBackground = false; ///< The service draws no backdrop of its own behind a banner.

    Engine::Event<bool> OnInitedSdk;

    UnitEvent OnBannerLoaded;
    UnitEvent OnBannerClicked;
    UnitEvent OnBannerExpanded;
    UnitEvent OnBannerCollapsed;
    RevenueEvent OnBannerRevenuePaid;
    FailureEvent OnBannerFailed;

    UnitEvent OnInterstitialLoaded;
    UnitEvent OnInterstitialShown;
    UnitEvent OnInterstitialClicked;
    UnitEvent OnInterstitialHidden;
    RevenueEvent OnInterstitialRevenuePaid;
    FailureEvent OnInterstitialFalied;
    FailureEvent OnInterstitialFailedToPlay;

    UnitEvent OnRewardedAdLoaded;
    UnitEvent OnRewardedAdShown;
    UnitEvent OnRewardedAdClicked;
    UnitEvent OnRewardedAdHidden;
    RewardEvent OnRewardedAdReceivedReward;
    RevenueEvent OnRewardedAdRevenuePaid;
    FailureEvent OnRewardedAdFailed;
    FailureEvent OnRewardedAdFailedToPlay;

    UnitEvent OnAppOpenAdLoaded;
    UnitEvent OnAppOpenAdShown;
    UnitEvent OnAppOpenAdClicked;
    UnitEvent OnAppOpenAdHidden;
    RevenueEvent OnAppOpenAdRevenuePaid;
    FailureEvent OnAppOpenAdFailed;
    FailureEvent OnAppOpenAdFailedToPlay;

protected:
    AdMediation(AdMediationType type, ::Platform::Os platform) : Type(type), Platform(platform) {}
    AdMediation(const AdMediation&) = default;
    AdMediation& operator=(const AdMediation&) = default;

    /// Gives `copy` this binding's type, its platform and the first id of each format.
    void CopyFirstIdsTo(AdMediation& copy) const;
    void CopyAllIdsTo(AdMediation& copy) const;

    // What a binding calls when its service reports. Each sets the format's state, then raises the event.

    void OnInited(bool success);

    void EmitBannerLoadedEvent(const std::string& unitId);
    void EmitBannerClickedEvent(const std::string& unitId) const;
    void EmitBannerExpandedEvent(const std::string& unitId) const;
    void EmitBannerCollapsedEvent(const std::string& unitId) const;
    void EmitBannerRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const;
    void EmitBannerFailedEvent(const std::string& unitId, const std::string& error);

    void EmitInterstitialLoadedEvent(const std::string& unitId);
    void EmitInterstitialShownEvent(const std::string& unitId);
    void EmitInterstitialClickedEvent(const std::string& unitId) const;
    void EmitInterstitialHiddenEvent(const std::string& unitId);
    void EmitInterstitialRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const;
    void EmitInterstitialFailedEvent(const std::string& unitId, const std::string& error);
    void EmitInterstitialFailedToPlayEvent(const std::string& unitId, const std::string& error);

    void EmitRewardedAdLoadedEvent(const std::string& unitId);
    void EmitRewardedAdShownEvent(const std::string& unitId);
    void EmitRewardedAdClickedEvent(const std::string& unitId) const;
    void EmitRewardedAdHiddenEvent(const std::string& unitId);
    void EmitRewardedAdReceivedRewardEvent(const std::string& unitId, const AdReward& reward) const;
    void EmitRewardedAdRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const;
    void EmitRewardedAdFailedEvent(const std::string& unitId, const std::string& error);
    void EmitRewardedAdFailedToPlayEvent(const std::string& unitId, const std::string& error);

    void EmitAppOpenAdLoadedEvent(const std::string& unitId);
    void EmitAppOpenAdShownEvent(const std::string& unitId);
    void EmitAppOpenAdClickedEvent(const std::string& unitId) const;
    void EmitAppOpenAdHiddenEvent(const std::string& unitId);
    void EmitAppOpenAdRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const;
    void EmitAppOpenAdFailedEvent(const std::string& unitId, const std::string& error);
    void EmitAppOpenAdFailedToPlayEvent(const std::string& unitId, const std::string& error);

    AdState bannerState = AdState::Idle;
    AdState interstitialState = AdState::Idle;
    AdState rewardedState = AdState::Idle;
    AdState appOpenState = AdState::Idle;

    // Only the first load of each format asks for a header bid.
    bool isFirstLoadForBanner = true;
    bool isFirstLoadForInterstitial = true;
    bool isFirstLoadForRewarded = true;
};

} // namespace Zandrix::Ads
