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
    if (delay <= 0) {
        ads.ShowInterstitialWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
        return;
    }
    if (!Begin(AdType::Interstitial, ads.EnsureCanShowInterstitial(key), onFailure, onStart)) {
        return;
    }
    const auto failed = Engine::Tied(*this, [this, onFailure](AdError error) {
        Notify(onFailure, error);
        End();
    });
    DoAfterSecondsRealtime(*this, delay, [this, &ads, key = std::string(key), onSuccess, failed] {
        ads.ShowInterstitialWithKey(key, ThenEnd(onSuccess), failed, [this] { StartAd(); });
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
    const auto failed = Engine::Tied(*this, [this](AdError error) {
        Notify(std::exchange(keptOnFailure, {}), error);
        End();
    });
    DoAfterSecondsRealtime(*this, delay, [this, &ads, key = std::string(key), onSuccess, failed] {
        ads.ShowAppOpenAdWithKey(key, ThenEnd(onSuccess), failed, [this] { StartAd(); });
    });
}

bool PreAdsDialog::Begin(AdType type, AdError gate, const AdFailureCallback& onFailure, const AdCallback& onStart) {
    if (gate != AdError::None || isShown) {
        Notify(onFailure, gate != AdError::None ? gate : AdError::FailedToPlay);
        return false;
    }
    adType = type;
    keptOnFailure = onFailure;
    Show();
    Notify(onStart);
    return true;
}

void PreAdsDialog::End() {
    keptOnFailure = {};
    HideAll();
}

AdCallback PreAdsDialog::ThenEnd(AdCallback onSuccess) {
    return Engine::Tied(*this, [this, onSuccess = std::move(onSuccess)] {
        Notify(onSuccess);
        End();
    });
}

void PreAdsDialog::Show() {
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
    Notify(std::exchange(keptOnFailure, {}), AdError::FailedToPlay);
    HideAll();
}

} // namespace Zandrix::Ads::UI
