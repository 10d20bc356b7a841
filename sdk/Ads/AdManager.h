#pragma once

#include "sdk/Ads/AdCallbacks.h"
#include "sdk/Ads/AdData.h"
#include "sdk/Ads/AdSettings.h"
#include "sdk/Ads/Conditions/Condition.h"
#include "sdk/Common/Collections/PriorityQueue.h"
#include "sdk/Common/PriorityAction.h"
#include "sdk/Common/SettingsObject.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Zandrix::Ads {

/// The one front to advertising. The game asks it for an ad under a placement key, and gets either its success
/// callback or an `Error`. Main thread only, callbacks and events included.
///
/// It holds one request for each format: a new one replaces the old, whose callbacks are then never called.
class AdManager : public SettingsObject<AdManager> {
public:
    using Error = AdError;
    using AdData = Ads::AdData;
    using AdMode = Ads::AdMode;
    using AmazonAdIds = Ads::AmazonAdIds;
    using UnexpectedAdMediaiton = Ads::UnexpectedAdMediaiton;

    static constexpr std::string_view DefaultBannerAdKey = "default_banner";
    static constexpr std::string_view DefaultInterstitialAdKey = "default_interstitial";
    static constexpr std::string_view DefaultRewardBasedVideoAdKey = "default_reward";
    static constexpr std::string_view DefaultAppOpenAdKey = "default_appopen";
    static constexpr std::string_view UsesApplovinMultiAdUnitLoadingRemoteConfigKey =
        "uses_applovin_multi_ad_unit_loading";
    static constexpr std::string_view AdDataKey = "AdData";

    void Read(const Engine::Reader& reader);

    // Start-up, in this order.

    void Init() override;
    /// Takes the switch for multi-unit loading from remote configuration, if that can be had.
    void FetchAndApplyRemoteConfigForAdUnitLoading(AdCallback done);
    void ApplyApplovinMultiAdUnitLoadingSetting();
    /// Chooses the binding and starts it. Every caller, however late, hears the result of that one start.
    void InitAdMediation(std::function<void(bool success)> done = {});
    /// Asks for the first ad of each format in use. Only the first call has an effect.
    void InitAdUnits();

    bool IsInitingAdMediation() const { return adMediation && !initResult; }
    /// Also after a start that failed.
    bool IsInitedAdMediation() const { return initResult.has_value(); }
    bool IsInitedAdUnits() const { return isInitedAdUnits; }

    // Loads wait in a queue, of which one starts at each tick. The manager queues all that it needs by itself.

    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();

    // Banners. Success is reported when the banner has loaded and shows.

    void ShowBanner(AdCallback onSuccess = {}, AdFailureCallback onFailure = {});
    void ShowBanner(AdPosition position, AdCallback onSuccess = {}, AdFailureCallback onFailure = {});
    void ShowBannerWithKey(std::string_view key, AdCallback onSuccess = {}, AdFailureCallback onFailure = {});
    void ShowBannerWithKey(std::string_view key, AdPosition position, AdCallback onSuccess = {},
                           AdFailureCallback onFailure = {});
    void HideBanner();
    void DestroyBanner();
    bool IsBannerShown() const { return adMediation && adMediation->IsBannerShown(); }

    // Full-screen ads. A refusal is reported inside the call, `onStart` runs just before the ad shows, and success is
    // reported when it has been closed. `WithDialog` puts the pre-ads dialog first.

    void ShowInterstitial(AdCallback onSuccess = {}, AdFailureCallback onFailure = {}, AdCallback onStart = {});
    void ShowInterstitialWithKey(std::string_view key, AdCallback onSuccess = {}, AdFailureCallback onFailure = {},
                                 AdCallback onStart = {});
    void ShowInterstitialWithDialog(AdCallback onSuccess = {}, AdFailureCallback onFailure = {},
                                    AdCallback onStart = {});
    void ShowInterstitialWithDialog(std::string_view key, AdCallback onSuccess = {}, AdFailureCallback onFailure = {},
                                    AdCallback onStart = {});
    Error EnsureCanShowInterstitial(std::string_view key = DefaultInterstitialAdKey) const;
    bool IsInterstitialLoaded() const { return adMediation && adMediation->IsInterstitialLoaded(); }

    void ShowRewardBasedVideo(AdRewardCallback onSuccess = {}, AdFailureCallback onFailure = {},
                              AdCallback onStart = {});
    void ShowRewardBasedVideoWithKey(std::string_view key, AdRewardCallback onSuccess = {},
                                     AdFailureCallback onFailure = {}, AdCallback onStart = {});
    bool IsRewardBasedVideoLoaded() const { return adMediation && adMediation->IsRewardedAdLoaded(); }

    void ShowAppOpenAd(AdCallback onSuccess = {}, AdFailureCallback onFailure = {}, AdCallback onStart = {});
    void ShowAppOpenAdWithKey(std::string_view key, AdCallback onSuccess = {}, AdFailureCallback onFailure = {},
                              AdCallback onStart = {});
    void ShowAppOpenAdWithDialog(AdCallback onSuccess = {}, AdFailureCallback onFailure = {}, AdCallback onStart = {});
    void ShowAppOpenAdWithDialog(std::string_view key, AdCallback onSuccess = {}, AdFailureCallback onFailure = {},
                                 AdCallback onStart = {});
    Error EnsureCanShowAppOpenAd(std::string_view key = DefaultAppOpenAdKey) const;
    bool IsAppOpenAdLoaded() const { return adMediation && adMediation->IsAppOpenAdLoaded(); }
    bool ShowsAppOpenAds() const { return settings.showsAppOpenAds; }
    void SetShowsAppOpenAds(bool shows);
    /// Whether the next return to the foreground goes without an app-open ad, as it should after an ad or a link.
    bool SkipsAppOpenAdsOnce() const { return skipsAppOpenAdsOnce; }
    void SetSkipsAppOpenAdsOnce(bool skips) { skipsAppOpenAdsOnce = skips; }
    void SetAppOpenAdsStyle(AdMediation::AppOpenAdsType style);
    bool ShouldShowPreAdsDialogForAppOpenAds() const;

    // These close dummy ads. A real ad is closed by the user alone.
    void HideInterstitial();
    void HideRewardBasedVideo();
    void HideAppOpen();

    // Pacing. What it remembers lasts for the run.

    /// Replaces the key's condition. Ignored when the key is empty or the condition missing.
    void SetConditionToShow(std::string_view key, Conditions::ConditionPtr condition, bool isInternal = false);
    /// True for a key with no condition.
    bool ShouldShowAd(std::string_view key) const;
    /// Since the last one was closed; enormous before the first.
    TimeSpan GetTimeSpanFromLastInterstitial() const;
    TimeSpan GetTimeSpanFromLastRewardSuccess() const;
    int GetTotalGamesOnLastInterstitial() const { return totalGamesOnLastInterstitial; }

    // Paid impressions since the install.

    void LoadData();
    void SaveData() const;
    /// Only in a development build.
    void ResetData();
    int GetTotalImpressions(AdType type) const { return data.GetTotalImpressions(type); }
    int GetTotalImpressionsOfBanners() const { return data.TotalImpressionsOfBanners; }
    int GetTotalImpressionsOfInterstitials() const { return data.TotalImpressionsOfInterstitials; }
    int GetTotalImpressionsOfRewardedVideos() const { return data.TotalImpressionsOfRewardedVideos; }
    int GetTotalImpressionsOfAppOpenAds() const { return data.TotalImpressionsOfAppOpenAds; }
    double GetTotalAdRevenue() const { return data.GetTotalAdRevenue(); }
    double GetTotalAdRevenue(AdType type) const { return data.GetTotalAdRevenue(type); }
    double GetCPM(AdType type) const { return data.GetCostPerMille(type); }
    std::string GetAdRevenueSummary() const { return data.ToString(); }

    // Consent and identity.

    AdMediation::ConsentStatus ConsentManagementPlatformStatus() const;
    void UpdateConsentManagementPlatformStatus(AdMediation::ConsentCallback done);
    /// The identifier is empty when the platform has none to give.
    void GetAdversitingID(std::function<void(const std::string&)> onGotId) const;

    // Settings.

    bool IsAvailable() const { return settings.isAvailable; }
    AdMediationType MediationType() const { return settings.mediationType; }
    const std::string& SdkKey() const { return settings.sdkKey; }
    bool UsesApplovinConsentFlow() const { return settings.UsesApplovinConsentFlow; }
    bool UsesBanner() const { return settings.usesBanner; }
    AdPosition BannerPosition() const { return settings.bannerPosition; }
    Engine::Color BannerBackgroundColor() const { return settings.bannerBackgroundColor; }
    bool UsesInterstitial() const { return settings.usesInterstitial; }
    bool UsesRewardBasedVideo() const { return settings.usesRewardBasedVideo; }
    bool UsesAppOpenAds() const { return settings.usesAppOpenAds; }
    /// The Android id, on every platform.
    const std::string& AdmobAppOpenAdId() const { return settings.admobAppOpenAdIdForAndroid; }
    const std::string& AdmobAppIdForAndroid() const { return settings.admobAppIdForAndroid; }
    const std::string& AdmobAppIdForIos() const { return settings.admobAppIdForIos; }
    AmazonAdIds GetAmazonAdIds() const;
    std::span<const int> ThresholdsForInterstitialImpressionEvent() const {
        return settings.thresholdsForInterstitialImpressionEvent;
    }
    bool ShouldUseDummyInterstitialAds() const;
    void TrimAll() { settings.TrimAll(); }

    // Each is made from its template on first use, and is empty when that fails.
    Engine::Ref<UI::BannerBackground> BannerBackground();
    Engine::Ref<UI::PreAdsDialog> PreAdsDialog();

    Engine::Event<AdType, int> OnAdImpressed; ///< With the format's new count.
    Engine::Event<> OnBannerExpanded;
    Engine::Event<> OnBannerCollapsed;
    Engine::Event<> OnAppOpenStarted;
    Engine::Event<> OnAppOpenEnded;

private:
    using LocalTime = std::chrono::local_time<TimeSpan>;

    /// The ad of one format that is in progress. The key outlasts the callbacks, for reports that come late.
    template <class Success>
    struct Request {
        struct Callbacks {
            Success onSuccess{};
            AdFailureCallback onFailure{};
        };

        /// Takes the callbacks away, so that they are called once and may make the next request.
        Callbacks Finish() {
            isClicked = false;
            return std::exchange(callbacks, {});
        }

        std::string key{};
        Callbacks callbacks{};
        bool isClicked = false;
    };

    AdMediation& ChooseBinding();
    AdMediation& MakeDummyBinding();
    Engine::Routine AdLoadCorutine();
    void QueueLoad(int priority, std::function<void()> load);
    void Rerequest(const UnitTimeSpan& delay, void (AdManager::*load)());

    /// The gates that all formats but rewarded videos begin with.
    Error CheckReadiness(bool isFormatUsed) const;
    Error EnsureCanShowRewardBasedVideo(std::string_view key) const;
    bool WantsBannerBackground() const { return adMediation && adMediation->ShouldShowPellucorBannerBackground; }
    bool UsesDummyBinding() const { return adMediation && ShouldUseDummyInterstitialAds(); }
    /// Empty unless there is a dialog that takes any time.
    Engine::Ref<UI::PreAdsDialog> DelayingDialog();
    void OnResume(TimeSpan away);

    void SetSdkCallbacks();
    void ListenToBanner();
    void ListenToInterstitial();
    void ListenToRewardedAd();
    void ListenToAppOpenAd();
    // Each logs the event under `name`, and runs `handler`, if there is one, in the next frame.
    void Listen(AdMediation::UnitEvent& event, std::string_view name, std::function<void()> handler = {});
    void Listen(AdMediation::FailureEvent& event, std::string_view name,
                std::function<void(const std::string&)> handler);
    void OnInterstitialHidden();
    void OnRewardedAdHidden();
    void ShowLog(std::string message) const;

    void ListenToRevenue(AdMediation::RevenueEvent& event, std::string_view name, AdType type);
    void Account(AdType type, const AdRevenue& revenue);
    void SendAdImpressionScore() const;

    AdSettings settings;
    AdIdSets testAdIds = AdIdSets::Test();
    UnexpectedAdMediaiton UnexpectedAdIds;
    std::unique_ptr<AdMediation> dummyAdMediation;
    AdMediation* adMediation = nullptr; ///< One of the above, from `InitAdMediation` on.
    std::optional<bool> initResult;
    bool isInitedAdUnits = false;
    Collections::PriorityQueue<PriorityAction> AdLoadQueue;

    Request<AdCallback> banner;
    Request<AdCallback> interstitial;
    Request<AdRewardCallback> rewarded;
    Request<AdCallback> appOpen;
    std::optional<AdReward> reward; ///< Granted during the video that is on the screen.
    bool skipsAppOpenAdsOnce = false;

    std::map<std::string, Conditions::ConditionPtr, std::less<>> conditionsToShow;
    std::optional<LocalTime> datetimeOnLastInterstitial;
    std::optional<LocalTime> datetimeOnLastRewardSuccess;
    int totalGamesOnLastInterstitial = 0;

    AdData data;
    Engine::Ref<UI::BannerBackground> bannerBackground;
    Engine::Ref<UI::PreAdsDialog> preAdsDialog;
};

} // namespace Zandrix::Ads
