#pragma once

#include "platform/AdMediationService.h"
#include "sdk/Ads/Mediation/AdMediation.h"

#include <vector>

namespace Platform {
struct BidRequest;
} // namespace Platform

namespace Zandrix::Ads {

class AdmobAppOpenAds;

/// The binding that shows real ads, through the mediation service. The first load of each format carries a header
/// bid, and a failed load of an interstitial or a video goes on to the format's next ad unit.
class ApplovinAdMediation : public AdMediation {
public:
    using Ids = std::vector<std::string>;

    explicit ApplovinAdMediation(::Platform::Os platform = ::Platform::Os::Ios)
        : AdMediation(AdMediationType::ApplovinMax, platform) {}

    std::unique_ptr<ApplovinAdMediation> Clone() const;

    /// The ad units to try, in order: all three ids or, without multi-unit loading, the third alone.
    Ids InterstitialIdCandidates() const;
    Ids RewardedVideoIdCandidates() const;
    /// The unit that is loading or has loaded.
    std::string CurrentInterstitialId() const;
    std::string CurrentRewardedVideoId() const;
    static Ids NonEmptyDistinct(const Ids& ids);
    static bool IsMultiAdUnit(const Ids& candidates) { return NonEmptyDistinct(candidates).size() > 1; }

    void InitSdk() override;
    void UpdateConsentManagementPlatformStatus(ConsentCallback done) override;

    void LoadBanner(AdPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    bool IsInterstitialLoaded() const override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsRewardedAdLoaded() const override;
    void LoadRewardedAd() override;
    void ShowRewardedAd() override;

    bool ShouldShowPreAdsDialogForAppOpenAds() const override;
    bool IsAppOpenAdLoaded() const override;
    void InitAppOpenAd() override;
    void LoadAppOpenAd() override;
    bool ShowAppOpenAd() override;

    // The two ways to show an app-open ad. Each `Show` tells whether it did.
    bool CanShowAdmobAppOpenAd() const;
    bool ShowAdmobAppOpenAd();
    bool CanShowIntersitialAsAppOpenAd() const { return IsInterstitialLoaded(); }
    bool ShowInterstitialAsAppOpenAd();

private:
    bool AdvanceInterstitialCandidate();
    bool AdvanceRewardedCandidate();
    /// `first` is false for the loads that follow a failure.
    void LoadInterstitialForId(const std::string& id, bool first);
    void LoadRewardedAdForId(const std::string& id, bool first);
    static void LoadAfterBid(const ::Platform::BidRequest& bid, const std::string& unitId, std::function<void()> load);

    /// The ids of `format`'s units when it has several, else none.
    Ids MultiAdUnitIds(::Platform::AdFormat format) const;
    bool AllowsAdmobAppOpenAd() const;
    bool AllowsInterstitialAsAppOpenAd() const { return AppOpenAdsStyle == AppOpenAdsType::AdmobAndInterstitial; }
    void TakeConsentStatus(const ::Platform::MediationConfiguration& configuration);

    void HandleInitialized(const ::Platform::MediationConfiguration& configuration);
    void HandleReport(const ::Platform::AdReport& report);
    void HandleBannerReport(const ::Platform::AdReport& report);
    void HandleInterstitialReport(const ::Platform::AdReport& report);
    void HandleRewardedReport(const ::Platform::AdReport& report);

    std::shared_ptr<AdmobAppOpenAds> admobAppOpenAds;
    int interstitialCandidateIndex = -1;
    int rewardedCandidateIndex = -1;
    bool isInterstitialShownAsAppOpen = false;
};

} // namespace Zandrix::Ads
