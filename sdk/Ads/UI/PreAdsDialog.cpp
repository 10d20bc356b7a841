/*
 * Puts a notice up, waits for the delay and then asks the manager for the ad, keeping the notice
 * up until the ad succeeds or fails. Each accepted request gets its own shared failure callback,
 * whose address also identifies the request. Callbacks of an ad carry that pointer, so an outcome
 * that arrives late cannot take down the notice of a newer request. The close button ends the
 * current request in the same way.
 */
#include "sdk/Ads/UI/PreAdsDialog.h"

#include "sdk/Ads/AdManager.h"
#include "sdk/Ads/UI/PreAdsDialogAnimation.h"
#include "sdk/Common/ComponentExtensions.h"

namespace Zandrix::Ads::UI {

namespace {

/// How long after the ad's start the close button appears, as a multiple of the delay.
constexpr float CloseButtonDelays = 1.5f;

} // namespace

void PreAdsDialog::Describe(Engine::Fields<PreAdsDialog>& fields) {
    fields.Add("delay", &PreAdsDialog::delay)
        .Add("closeButton", &PreAdsDialog::closeButton)
        .Action("OnClickCloseButton", &PreAdsDialog::OnClickCloseButton);
}

void PreAdsDialog::ShowInterstitial(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart) {
    ShowInterstitialWithKey(AdManager::DefaultInterstitialAdKey, std::move(onSuccess), std::move(onFailure),
                            std::move(onStart));
}

void PreAdsDialog::ShowInterstitialWithKey(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                                           AdCallback onStart) {
    AdManager& ads = AdManager::Instance();
    // Without a delay there is no notice: the manager gets the caller's callbacks directly, and
    // `onStart` then follows the manager's timing.
    if (delay <= 0) {
        ads.ShowInterstitialWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
        return;
    }
    if (!Begin(AdType::Interstitial, ads.EnsureCanShowInterstitial(key), onFailure, onStart)) {
        return;
    }
    // The key is copied into a string because the view may not outlive the delay. The request is
    // copied too, as the member may be reset or replaced by then.
    DoAfterSecondsRealtime(*this, delay, [this, &ads, key = std::string(key), onSuccess, request = request] {
        // The caller's `onStart` already ran when the notice appeared, so the ad's start only
        // drives the dialog.
        ads.ShowInterstitialWithKey(key, ThenEnd(request, onSuccess), FailThenEnd(request), [this] { StartAd(); });
    });
}

void PreAdsDialog::ShowAppOpenAd(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart) {
    ShowAppOpenAdWithKey(AdManager::DefaultAppOpenAdKey, std::move(onSuccess), std::move(onFailure),
                         std::move(onStart));
}

void PreAdsDialog::ShowAppOpenAdWithKey(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                                        AdCallback onStart) {
    AdManager& ads = AdManager::Instance();
    if (delay <= 0 || !ads.ShouldShowPreAdsDialogForAppOpenAds()) {
        ads.ShowAppOpenAdWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
        return;
    }
    if (!Begin(AdType::AppOpen, ads.EnsureCanShowAppOpenAd(key), onFailure, onStart)) {
        return;
    }
    DoAfterSecondsRealtime(*this, delay, [this, &ads, key = std::string(key), onSuccess, request = request] {
        ads.ShowAppOpenAdWithKey(key, ThenEnd(request, onSuccess), FailThenEnd(request), [this] { StartAd(); });
    });
}

// The gate's own error takes precedence. If the gate is open but a notice is up, the caller gets
// `FailedToPlay` and the running request stays untouched.
bool PreAdsDialog::Begin(AdType type, AdError gate, const AdFailureCallback& onFailure, const AdCallback& onStart) {
    if (gate != AdError::None || isShown) {
        Notify(onFailure, gate != AdError::None ? gate : AdError::FailedToPlay);
        return false;
    }
    adType = type;
    // A new allocation for each request makes pointer comparison enough to tell two requests
    // apart, even with equal callbacks.
    request = std::make_shared<AdFailureCallback>(onFailure);
    Show();
    Notify(onStart);
    return true;
}

void PreAdsDialog::End(const Request& ended) {
    // After the close button the notice is down, and may be up again for a request of its own.
    if (ended == request) {
        request.reset();
        HideAll();
    }
}

// Success is reported whether or not the request is still current; only taking the notice down
// depends on that.
AdCallback PreAdsDialog::ThenEnd(Request ended, AdCallback onSuccess) {
    return Engine::Tied(*this, [this, ended = std::move(ended), onSuccess = std::move(onSuccess)] {
        Notify(onSuccess);
        End(ended);
    });
}

AdFailureCallback PreAdsDialog::FailThenEnd(Request ended) {
    return Engine::Tied(*this, [this, ended = std::move(ended)](AdError error) {
        // The callback is moved out before it is called, so the slot shared with the close button
        // is already empty if a second failure follows.
        Notify(std::exchange(*ended, {}), error);
        End(ended);
    });
}

void PreAdsDialog::Show() {
    // The button stays hidden until the timer set at the ad's start brings it back.
    closeButton->SetActive(false);
    isShown = true;
    if (const auto animation = GetComponent<PreAdsDialogAnimation>()) {
        animation->OnShown(adType, delay);
    } else {
        Owner().SetActive(true);
    }
}

void PreAdsDialog::StartAd() {
    if (const auto animation = GetComponent<PreAdsDialogAnimation>()) {
        animation->OnStarted(adType);
    }
    // With the default delay of 1 the button appears 1.5 real seconds after the ad's start.
    DoAfterSecondsRealtime(*this, delay * CloseButtonDelays, [this] { closeButton->SetActive(true); });
}

void PreAdsDialog::HideAll() {
    isShown = false;
    if (const auto animation = GetComponent<PreAdsDialogAnimation>()) {
        animation->OnHidden(adType);
    } else {
        Owner().SetActive(false);
    }
}

void PreAdsDialog::OnClickCloseButton() {
    if (request) {
        Notify(std::exchange(*request, {}), AdError::FailedToPlay);
    }
    // Passing the member itself makes the comparison in `End` hold, so the notice comes down even
    // when no request is left.
    End(request);
}

} // namespace Zandrix::Ads::UI
