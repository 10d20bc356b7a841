#pragma once

#include "sdk/Ads/Mediation/AdMediation.h"

namespace Zandrix::Ads {

namespace UI {
class DummyAdsScreen;
} // namespace UI

/// The binding of development builds. It needs no service: every load succeeds at once, a placeholder stands in for
/// the full-screen ads, and each impression pays a fixed amount.
class DummyAdMediation : public AdMediation {
public:
    static constexpr const char* AppOpenId = "N/A";

    /// Without a screen the ads run unseen, until `AdManager` is told to hide them.
    explicit DummyAdMediation(Engine::Ref<UI::DummyAdsScreen> screen);

    void LoadBanner(AdPosition position) override;
    void HideBanner() override { bannerState = AdState::Idle; }

    void LoadInterstitial() override { EmitInterstitialLoadedEvent(InterstitialId); }
    void ShowInterstitial() override;
    void HideInterstitial(float delay) override;

    void LoadRewardedAd() override { EmitRewardedAdLoadedEvent(RewardedVideoId); }
    void ShowRewardedAd() override;
    void HideRewardedAd(const AdReward& reward) override;

    bool ShouldShowPreAdsDialogForAppOpenAds() const override { return true; }
    void LoadAppOpenAd() override { EmitAppOpenAdLoadedEvent(AppOpenId); }
    bool ShowAppOpenAd() override;
    void HideAppOpenAd(float delay) override;

private:
    Engine::Ref<UI::DummyAdsScreen> dummy;
};

} // namespace Zandrix::Ads
