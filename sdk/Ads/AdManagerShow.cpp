// The requests to show an ad, and the gates that they pass.
#include "sdk/Ads/AdManager.h"

#include "engine/core/Time.h"
#include "sdk/Ads/UI/BannerBackground.h"
#include "sdk/Ads/UI/PreAdsDialog.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Consent/ConsentManager.h"

namespace Zandrix::Ads {

namespace {

namespace Keys = Analytics::DefaultEventKeys;
using Analytics::AnalyticsManager;

// Decides whether an ad may be shown and hands the request to the binding. The `WithKey` methods
// do the work: they pass the gates, store key and callbacks in the format's request, and then
// start the ad. A banner only queues a load and appears when that has finished, while a
// full-screen ad must be loaded already and is shown at once. The `WithDialog` methods put the
// dialog in front when it has a delay. Full-screen requests set `skipsAppOpenAdsOnce`, which
// OnResume() reads to decide whether a return to the foreground brings an app-open ad.
bool HasConsent() {
    return Consent::ConsentManager::Instance().GetConsentedToCorvanth() == Ternary::True;
}

/// The last gate of every full-screen format.
AdError CheckLoaded(bool isLoaded) {
    if (isLoaded) {
        return AdError::None;
    }
    // Being offline is given as the reason only when no ad is loaded: one that was loaded earlier
    // passes without a connection.
    return Engine::CurrentDevice().IsInternetReachable() ? AdError::NotLoadedYet : AdError::NotInternetReachable;
}

} // namespace

void AdManager::SetConditionToShow(std::string_view key, Conditions::ConditionPtr condition, bool /*isInternal*/) {
    if (!key.empty() && condition) {
        conditionsToShow.insert_or_assign(std::string(key), std::move(condition));
    }
}

bool AdManager::ShouldShowAd(std::string_view key) const {
    // The map compares with `std::less<>`, so the view is looked up directly and no temporary
    // string is made.
    const auto found = conditionsToShow.find(key);
    return found == conditionsToShow.end() || found->second->IsSatisfied();
}

TimeSpan AdManager::GetTimeSpanFromLastInterstitial() const {
    // The maximum lets a check for a minimum interval pass before the first ad. Code that reports
    // the span as a number has to test the optional first, as the interstitial events do.
    return datetimeOnLastInterstitial ? Engine::Time::LocalNow() - *datetimeOnLastInterstitial : TimeSpan::max();
}

TimeSpan AdManager::GetTimeSpanFromLastRewardSuccess() const {
    return datetimeOnLastRewardSuccess ? Engine::Time::LocalNow() - *datetimeOnLastRewardSuccess : TimeSpan::max();
}

AdError AdManager::CheckReadiness(bool isFormatUsed) const {
    if (!settings.isAvailable || !isFormatUsed) {
        return Error::NotAvailable;
    }
    // Anything but a clear yes stops here, so a refusal gives the same error as a question not yet
    // answered.
    if (!HasConsent()) {
        return Error::NotDecidedConsent;
    }
    // Asked last, so a caller that lacks consent as well hears NotDecidedConsent and not
    // NotInitedYet.
    return isInitedAdUnits ? Error::None : Error::NotInitedYet;
}

AdError AdManager::EnsureCanShowInterstitial(std::string_view key) const {
    if (const Error error = CheckReadiness(settings.usesInterstitial); error != Error::None) {
        return error;
    }
    // The condition is asked before the load state. An ad that is both held back and not loaded
    // gives SkippedByConditionToShow, and so sends no "not loaded" event.
    return ShouldShowAd(key) ? CheckLoaded(IsInterstitialLoaded()) : Error::SkippedByConditionToShow;
}

AdError AdManager::EnsureCanShowAppOpenAd(std::string_view key) const {
    if (const Error error = CheckReadiness(settings.usesAppOpenAds); error != Error::None) {
        return error;
    }
    // The two switches differ in their error: with `usesAppOpenAds` off the answer is
    // NotAvailable, with `showsAppOpenAds` off it is the same as for an unmet condition.
    return ShowsAppOpenAds() && ShouldShowAd(key) ? CheckLoaded(IsAppOpenAdLoaded()) : Error::SkippedByConditionToShow;
}

/// Unlike the other formats, this one asks about the ad units before it asks about consent.
AdError AdManager::EnsureCanShowRewardBasedVideo(std::string_view key) const {
    if (!settings.isAvailable || !settings.usesRewardBasedVideo) {
        return Error::NotAvailable;
    }
    // With neither ad units nor consent, the answer here is NotInitedYet, where CheckReadiness()
    // would give NotDecidedConsent.
    if (!isInitedAdUnits) {
        return Error::NotInitedYet;
    }
    if (!HasConsent()) {
        return Error::NotDecidedConsent;
    }
    return ShouldShowAd(key) ? CheckLoaded(IsRewardBasedVideoLoaded()) : Error::SkippedByConditionToShow;
}

Engine::Ref<UI::PreAdsDialog> AdManager::DelayingDialog() {
    const auto dialog = PreAdsDialog();
    // A dialog with a delay of zero is treated as none, and callers then show the ad directly.
    return dialog && dialog->Delay() > 0 ? dialog : nullptr;
}

void AdManager::ShowBanner(AdCallback onSuccess, AdFailureCallback onFailure) {
    ShowBannerWithKey(DefaultBannerAdKey, std::move(onSuccess), std::move(onFailure));
}

void AdManager::ShowBanner(AdPosition position, AdCallback onSuccess, AdFailureCallback onFailure) {
    ShowBannerWithKey(DefaultBannerAdKey, position, std::move(onSuccess), std::move(onFailure));
}

void AdManager::ShowBannerWithKey(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure) {
    ShowBannerWithKey(key, settings.bannerPosition, std::move(onSuccess), std::move(onFailure));
}

void AdManager::ShowBannerWithKey(std::string_view key, AdPosition position, AdCallback onSuccess,
                                  AdFailureCallback onFailure) {
    // There is no check for a loaded banner, because the request itself starts the load.
    Error error = CheckReadiness(settings.usesBanner);
    if (error == Error::None && !ShouldShowAd(key)) {
        error = Error::SkippedByConditionToShow;
    }
    if (error != Error::None) {
        Notify(onFailure, error);
        return;
    }
    // Wraps the caller's callback so that the background appears together with the banner. It runs
    // from the OnBannerLoaded handler, so the binding's wish for a background is asked at that
    // time and not now.
    const auto shown = [this, onSuccess = std::move(onSuccess)] {
        if (WantsBannerBackground() && BannerBackground()) {
            bannerBackground->Show(settings.bannerBackgroundColor);
        }
        Notify(onSuccess);
    };
    banner.key = key;
    banner.callbacks = {shown, std::move(onFailure)};
    // The position is written into the settings before the load is queued, and it stays there: a
    // later ShowBanner() without a position uses this one again.
    settings.bannerPosition = position;
    LoadBanner();
}

void AdManager::HideBanner() {
    // Tests the member and not BannerBackground(), which would make a background just to hide it.
    if (WantsBannerBackground() && bannerBackground) {
        bannerBackground->Hide();
    }
    if (adMediation) {
        adMediation->HideBanner();
    }
}

void AdManager::DestroyBanner() {
    if (WantsBannerBackground() && bannerBackground) {
        // Removes the object that owns the background, where HideBanner() leaves it in place to be
        // shown again.
        Engine::Destroy(Engine::Ref<Engine::SceneObject>(bannerBackground->Owner()));
    }
    if (adMediation) {
        adMediation->DestroyBanner();
    }
}

void AdManager::ShowInterstitial(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart) {
    ShowInterstitialWithKey(DefaultInterstitialAdKey, std::move(onSuccess), std::move(onFailure), std::move(onStart));
}

void AdManager::ShowInterstitialWithKey(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                                        AdCallback onStart) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    if (const Error error = EnsureCanShowInterstitial(key); error != Error::None) {
        Notify(onFailure, error);
        // Only this refusal is sent to analytics. A device without a connection gives
        // NotInternetReachable and sends nothing.
        if (error == Error::NotLoadedYet) {
            analytics.SendEvent(Keys::NotLoadedInterstitialAdKey, key);
        }
        return;
    }
    interstitial.key = key;
    // Key and callbacks are in place before the binding is called, because the handlers of its
    // events read them from the request.
    interstitial.callbacks = {std::move(onSuccess), std::move(onFailure)};
    Notify(onStart);
    // A click can take the user out of the app. The flag keeps OnResume() from adding an app-open
    // ad on the way back.
    skipsAppOpenAdsOnce = true;
    // The gate passes only if IsInterstitialLoaded() is true, which needs a binding, so
    // `adMediation` is not null here.
    adMediation->ShowInterstitial();

    ShowLog("EventShowInterstitial: " + interstitial.key);
    analytics.SendEvent(Keys::StartInterstitialAdKey, interstitial.key);
    // The stored time is still that of the previous ad, as this one writes its own on closing. If
    // the last closed at 12:00:00 and this one starts at 12:01:30, with no time in the background
    // between, 90 seconds are sent. Should it close at 12:02:00, OnInterstitialHidden() sends 120.
    if (datetimeOnLastInterstitial) {
        const double seconds = std::chrono::duration<double>(GetTimeSpanFromLastInterstitial()).count();
        ShowLog(fmt::format("Interstitial interval end-start: {}", seconds));
        analytics.SendEvent(Keys::IntervalFromLastInterstitialKey, seconds);
    }
}

void AdManager::ShowInterstitialWithDialog(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart) {
    ShowInterstitialWithDialog(DefaultInterstitialAdKey, std::move(onSuccess), std::move(onFailure),
                               std::move(onStart));
}

void AdManager::ShowInterstitialWithDialog(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                                           AdCallback onStart) {
    // Only one branch runs, so the callbacks can be moved in both.
    if (const auto dialog = DelayingDialog()) {
        dialog->ShowInterstitialWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
    } else {
        ShowInterstitialWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
    }
}

void AdManager::ShowRewardBasedVideo(AdRewardCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart) {
    ShowRewardBasedVideoWithKey(DefaultRewardBasedVideoAdKey, std::move(onSuccess), std::move(onFailure),
                                std::move(onStart));
}

void AdManager::ShowRewardBasedVideoWithKey(std::string_view key, AdRewardCallback onSuccess,
                                            AdFailureCallback onFailure, AdCallback onStart) {
    if (const Error error = EnsureCanShowRewardBasedVideo(key); error != Error::None) {
        if (onFailure && error == Error::NotLoadedYet) {
            AnalyticsManager::Instance().SendEvent(Keys::NotLoadedRewardAdKey, key);
        }
        Notify(onFailure, error);
        return;
    }
    // A reward that came after its video had ended, or for one that then failed, must not pay for this one.
    reward.reset();
    rewarded.key = key;
    rewarded.callbacks = {std::move(onSuccess), std::move(onFailure)};
    Notify(onStart);
    skipsAppOpenAdsOnce = true;
    adMediation->ShowRewardedAd();
}

void AdManager::ShowAppOpenAd(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart) {
    ShowAppOpenAdWithKey(DefaultAppOpenAdKey, std::move(onSuccess), std::move(onFailure), std::move(onStart));
}

void AdManager::ShowAppOpenAdWithKey(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                                     AdCallback onStart) {
    if (const Error error = EnsureCanShowAppOpenAd(key); error != Error::None) {
        Notify(onFailure, error);
        return;
    }
    appOpen.key = key;
    Notify(onStart);
    // Both outcomes lift the flag set below, since an app-open ad should not cost the next return
    // its ad. It is lifted before the caller is told, so that a callback may set it again.
    appOpen.callbacks.onSuccess = [this, onSuccess = std::move(onSuccess)] {
        skipsAppOpenAdsOnce = false;
        Notify(onSuccess);
    };
    appOpen.callbacks.onFailure = [this, onFailure = std::move(onFailure)](Error error) {
        skipsAppOpenAdsOnce = false;
        Notify(onFailure, error);
    };
    skipsAppOpenAdsOnce = true;
    // A binding with nothing to show reports nothing, and the next return to the foreground must still get its ad.
    if (!adMediation->ShowAppOpenAd()) {
        skipsAppOpenAdsOnce = false;
    }
}

void AdManager::ShowAppOpenAdWithDialog(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart) {
    ShowAppOpenAdWithDialog(DefaultAppOpenAdKey, std::move(onSuccess), std::move(onFailure), std::move(onStart));
}

void AdManager::ShowAppOpenAdWithDialog(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                                        AdCallback onStart) {
    // The two app-open events come from these wrappers, so a direct call of ShowAppOpenAdWithKey()
    // raises neither.
    const auto started = [this, onStart = std::move(onStart)] {
        OnAppOpenStarted.Raise();
        Notify(onStart);
    };
    const auto succeeded = [this, onSuccess = std::move(onSuccess)] {
        OnAppOpenEnded.Raise();
        Notify(onSuccess);
    };
    // This runs for a refusal at the gates too, so OnAppOpenEnded can be raised with no
    // OnAppOpenStarted before it.
    const auto failed = [this, onFailure = std::move(onFailure)](Error error) {
        OnAppOpenEnded.Raise();
        Notify(onFailure, error);
    };
    if (const auto dialog = ShouldShowPreAdsDialogForAppOpenAds() ? DelayingDialog() : nullptr) {
        dialog->ShowAppOpenAdWithKey(key, succeeded, failed, started);
    } else {
        ShowAppOpenAdWithKey(key, succeeded, failed, started);
    }
}

void AdManager::HideInterstitial() {
    if (UsesDummyBinding()) {
        adMediation->HideInterstitial(0);
        // The flag was set when the ad was shown. Closing a dummy ad from code takes it back, so
        // that the next return to the foreground is not skipped for it.
        skipsAppOpenAdsOnce = false;
    }
}

void AdManager::HideRewardBasedVideo() {
    if (UsesDummyBinding()) {
        adMediation->HideRewardedAd({"Dummy", 1});
        skipsAppOpenAdsOnce = false;
    }
}

void AdManager::HideAppOpen() {
    if (UsesDummyBinding()) {
        // The flag is not touched here, because the callbacks stored by ShowAppOpenAdWithKey()
        // clear it when the end of the ad is reported.
        adMediation->HideAppOpenAd(0);
    }
}

void AdManager::OnResume(TimeSpan away) {
    // On top of the clock's own advance, so that time in the background counts double towards the next ad.
    for (std::optional<LocalTime>* last : {&datetimeOnLastInterstitial, &datetimeOnLastRewardSuccess}) {
        // An ad closed 60 seconds before the app left for 100 seconds is 160 seconds old by the
        // clock. Moving its time back by another 100 makes that 260. With no ad yet there is
        // nothing to move, and the span stays at its maximum.
        if (*last) {
            **last -= away;
        }
    }
    // A set flag uses up this one return: after an interstitial that led out of the app, the first
    // return shows nothing and the second asks for an ad again.
    if (!skipsAppOpenAdsOnce) {
        ShowAppOpenAdWithDialog();
    }
    skipsAppOpenAdsOnce = false;
}

} // namespace Zandrix::Ads
