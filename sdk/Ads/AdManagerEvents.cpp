// What the manager does when its binding reports.
#include "sdk/Ads/AdManager.h"

#include "engine/core/Time.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Common/MainThreadActionContainer.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/User/UserDataManager.h"

namespace Zandrix::Ads {

namespace {

namespace Keys = Analytics::DefaultEventKeys;

// Turns the binding's events into log lines, analytics, the caller's callbacks and the next load.
// SetSdkCallbacks() makes the subscriptions, so `adMediation` must be set before it runs. Handlers
// given to Listen() run a frame after the event, while those subscribed directly run inside it. A
// full-screen ad that is closed or fails to play finishes its request and has the next ad loaded
// after `intervalToRerequest`. One that fails to load leaves the request alone and only tries
// again, after `intervalToRerequestForFailed`.
template <class Key, class... Values>
void Send(const Key& key, const Values&... values) {
    Analytics::AnalyticsManager::Instance().SendEvent(key, values...);
}

} // namespace

void AdManager::SetSdkCallbacks() {
    // An empty `initResult` means that the start is still running, so a failure has to be stored
    // as well: either value makes IsInitingAdMediation() false.
    adMediation->OnInitedSdk.Subscribe([this](bool success) { initResult = success; });
    ListenToBanner();
    ListenToInterstitial();
    ListenToRewardedAd();
    ListenToAppOpenAd();
}

void AdManager::Listen(AdMediation::UnitEvent& event, std::string_view name, std::function<void()> handler) {
    // `name` is kept as a view for as long as the subscription lives, so callers must pass text
    // that lasts as long, as the string literals here do.
    event.Subscribe([this, name, handler = std::move(handler)](const std::string& unitId) {
        ShowLog(fmt::format("{}: {}", name, unitId));
        MainThreadActionContainer::AddActionOnUpdate(handler);
    });
}

void AdManager::Listen(AdMediation::FailureEvent& event, std::string_view name,
                       std::function<void(const std::string&)> handler) {
    event.Subscribe([this, name, handler = std::move(handler)](const std::string& unitId, const std::string& error) {
        ShowLog(fmt::format("{}: {} error: {}", name, unitId, error));
        // The inner lambda takes its own copy of `error`, because the reference belongs to the
        // event and the handler runs a frame later.
        MainThreadActionContainer::AddActionOnUpdate([handler, error] { handler(error); });
    });
}

void AdManager::ListenToBanner() {
    // Also after each refresh.
    Listen(adMediation->OnBannerLoaded, "OnBannerLoaded", [this] {
        // This calls the binding, not the manager's own ShowBanner(), which would pass the gates
        // again and queue another load.
        adMediation->ShowBanner();
        Send(Keys::ShowBannerKey, banner.key);
        // Finish() leaves the callbacks empty but keeps the key. The first load therefore reports
        // success to the caller, while a later refresh sends the event above with the same key and
        // has no callback left to run.
        Notify(banner.Finish().onSuccess);
    });
    Listen(adMediation->OnBannerFailed, "OnBannerFailed",
           [this](const std::string&) { Notify(banner.Finish().onFailure, Error::FailedToLoad); });
    // Banner clicks are not held to one for each request, as those of interstitials and rewarded
    // videos are: three clicks send three events.
    Listen(adMediation->OnBannerClicked, "OnBannerClicked", [this] { Send(Keys::ClickBannerKey, banner.key); });
    adMediation->OnBannerExpanded.Subscribe([this](const std::string& unitId) {
        ShowLog("OnBannerExpanded: " + unitId);
        OnBannerExpanded.Raise();
    });
    adMediation->OnBannerCollapsed.Subscribe([this](const std::string& unitId) {
        ShowLog("OnBannerCollapsed: " + unitId);
        OnBannerCollapsed.Raise();
    });
    ListenToRevenue(adMediation->OnBannerRevenuePaid, "OnBannerRevenuePaid", AdType::Banner);
}

void AdManager::ListenToInterstitial() {
    Listen(adMediation->OnInterstitialLoaded, "OnInterstitialLoaded");
    Listen(adMediation->OnInterstitialShown, "OnInterstitialShown");
    Listen(adMediation->OnInterstitialClicked, "OnInterstitialClicked", [this] {
        // The exchange returns the old value, so only the first click on an ad is sent. Finish()
        // clears the flag for the next one.
        if (!std::exchange(interstitial.isClicked, true)) {
            Send(Keys::ClickInterstitialAdKey, interstitial.key);
        }
    });
    Listen(adMediation->OnInterstitialHidden, "OnInterstitialHidden", [this] { OnInterstitialHidden(); });
    Listen(adMediation->OnInterstitialFalied, "OnInterstitialFalied", [this](const std::string& error) {
        Send(Keys::FailToLoadInterstitialAdKey, error);
        // No callback is due here: a request is stored only once an ad has loaded, so a failed
        // load has no caller waiting for it.
        Rerequest(settings.intervalToRerequestForFailed, &AdManager::LoadInterstitial);
    });
    Listen(adMediation->OnInterstitialFailedToPlay, "OnInterstitialFailedToPlay", [this](const std::string& error) {
        Send(Keys::FailToPlayInterstitialAdKey, error);
        Notify(interstitial.Finish().onFailure, Error::FailedToPlay);
        Rerequest(settings.intervalToRerequest, &AdManager::LoadInterstitial);
    });
    ListenToRevenue(adMediation->OnInterstitialRevenuePaid, "OnInterstitialRevenuePaid", AdType::Interstitial);
}

void AdManager::OnInterstitialHidden() {
    // The first interstitial of the run has no interval to report. For later ones the span must be
    // taken before the time is overwritten below, or it would come out near zero.
    if (datetimeOnLastInterstitial) {
        const double seconds = std::chrono::duration<double>(GetTimeSpanFromLastInterstitial()).count();
        ShowLog(fmt::format("Interstitial interval end-end: {}", seconds));
        Send(Keys::IntervalBetweenEndOfInterstitialKey, seconds);
    }
    // Time and game count are stored before the success callback, so that a caller who asks for
    // them there already sees this ad.
    datetimeOnLastInterstitial = Engine::Time::LocalNow();
    totalGamesOnLastInterstitial = User::UserDataManager::Instance().GetTotalGames();
    // Sent ahead of the callback, which may start another interstitial and so replace the key.
    Send(Keys::EndInterstitialAdKey, interstitial.key);
    Notify(interstitial.Finish().onSuccess);
    Rerequest(settings.intervalToRerequest, &AdManager::LoadInterstitial);
}

void AdManager::ListenToRewardedAd() {
    Listen(adMediation->OnRewardedAdLoaded, "OnRewardedAdLoaded");
    adMediation->OnRewardedAdShown.Subscribe([this](const std::string& unitId) {
        ShowLog("OnRewardedAdShown: " + unitId);
        Send(Keys::StartRewardAdKey, rewarded.key);
    });
    Listen(adMediation->OnRewardedAdClicked, "OnRewardedAdClicked", [this] {
        if (!std::exchange(rewarded.isClicked, true)) {
            Send(Keys::ClickRewardAdKey, rewarded.key);
        }
    });
    adMediation->OnRewardedAdReceivedReward.Subscribe([this](const std::string& unitId, const AdReward& granted) {
        ShowLog(
            fmt::format("OnRewardedAdReceivedReward: {} label:{} amount:{}", unitId, granted.Label, granted.Amount));
        // Stored inside the event, while OnRewardedAdHidden() waits for the next frame. A reward
        // that arrives just after the closing event, but in the same frame, is thus still found
        // there.
        reward = granted;
    });
    Listen(adMediation->OnRewardedAdHidden, "OnRewardedAdHidden", [this] { OnRewardedAdHidden(); });
    Listen(adMediation->OnRewardedAdFailed, "OnRewardedAdFailed", [this](const std::string& error) {
        Send(Keys::FailToLoadRewardAdKey, error);
        Rerequest(settings.intervalToRerequestForFailed, &AdManager::LoadRewardedAd);
    });
    Listen(adMediation->OnRewardedAdFailedToPlay, "OnRewardedAdFailedToPlay", [this](const std::string& error) {
        Send(Keys::FailToPlayRewardAdKey, error);
        Notify(rewarded.Finish().onFailure, Error::FailedToPlay);
        Rerequest(settings.intervalToRerequest, &AdManager::LoadRewardedAd);
    });
    ListenToRevenue(adMediation->OnRewardedAdRevenuePaid, "OnRewardedAdRevenuePaid", AdType::Rewarded);
}

void AdManager::OnRewardedAdHidden() {
    // The key is copied, and the callbacks and the reward are taken out, before the caller hears
    // anything. Its callback may ask for another video at once, which sets all three anew, and the
    // event at the end must still carry the key of this one.
    const std::string key = rewarded.key;
    const auto callbacks = rewarded.Finish();
    const std::optional<AdReward> granted = std::exchange(reward, std::nullopt);
    // Whether the user earned the reward is judged by the grant alone: a video closed with none on
    // record counts as skipped.
    if (!granted) {
        Notify(callbacks.onFailure, Error::SkippedByUser);
    } else if (callbacks.onSuccess) {
        datetimeOnLastRewardSuccess = Engine::Time::LocalNow();
        Notify(callbacks.onSuccess, *granted);
    }
    // The last value tells analytics whether a reward was granted.
    Send(Keys::EndRewardAdKey, key, granted.has_value());
    Rerequest(settings.intervalToRerequest, &AdManager::LoadRewardedAd);
}

void AdManager::ListenToAppOpenAd() {
    Listen(adMediation->OnAppOpenAdLoaded, "OnAppOpenAdLoaded");
    Listen(adMediation->OnAppOpenAdShown, "OnAppOpenAdShown");
    Listen(adMediation->OnAppOpenAdClicked, "OnAppOpenAdClicked");
    Listen(adMediation->OnAppOpenAdHidden, "OnAppOpenAdHidden", [this] {
        // This runs the wrapper stored by ShowAppOpenAdWithKey(), which clears
        // `skipsAppOpenAdsOnce` before it calls the caller's own callback.
        Notify(appOpen.Finish().onSuccess);
        Send(Keys::EndAppOpenAdKey, appOpen.key);
        Rerequest(settings.intervalToRerequest, &AdManager::LoadAppOpenAd);
    });
    Listen(adMediation->OnAppOpenAdFailed, "OnAppOpenAdFailed",
           [this](const std::string&) { Rerequest(settings.intervalToRerequestForFailed, &AdManager::LoadAppOpenAd); });
    Listen(adMediation->OnAppOpenAdFailedToPlay, "OnAppOpenAdFailedToPlay", [this](const std::string&) {
        Notify(appOpen.Finish().onFailure, Error::FailedToPlay);
        Rerequest(settings.intervalToRerequest, &AdManager::LoadAppOpenAd);
    });
    ListenToRevenue(adMediation->OnAppOpenAdRevenuePaid, "OnAppOpenAdRevenuePaid", AdType::AppOpen);
}

void AdManager::ShowLog(std::string message) const {
    // The switch in the settings is not enough by itself: the build must be a development one, and
    // it must run in the editor or under a demo bundle id.
    if (settings.showsDebugLog && PlatformUtility::IsDevelopmentBuild() &&
        (Engine::CurrentDevice().Info().isEditor || Analytics::AnalyticsServices::IsDemoBundleId())) {
        MainThreadActionContainer::AddActionOnUpdate(
            [message = std::move(message)] { Engine::Log::Info("{}", message); });
    }
}

} // namespace Zandrix::Ads
