/*
 * Switches a button between a grey waiting look and its ready look. Activation without a video
 * starts WaitForVideo, which turns it grey, spins the icon frame by frame and polls the ad
 * manager; once a video is there, OnLoadCompleted restores the colours and sets canShowReward.
 */
#include "game/UI/Buttons/RewardButton.h"

#include "engine/core/Time.h"
#include "sdk/Ads/AdManager.h"

namespace {

constexpr float SpinDegreesPerSecond = 200;

bool IsVideoLoaded() {
    return Zandrix::Ads::AdManager::Instance().IsRewardBasedVideoLoaded();
}

} // namespace

void RewardButton::Describe(Engine::Fields<RewardButton>& fields) {
    fields.Include<ButtonParts>()
        .Add("onColor", &RewardButton::onColor)
        .Add("onShadowColor", &RewardButton::onShadowColor)
        .Add("offColor", &RewardButton::offColor)
        .Add("offShadowColor", &RewardButton::offShadowColor)
        .Add("loadingIndicatorIcon", &RewardButton::loadingIndicatorIcon)
        .Add("movieIcon", &RewardButton::movieIcon);
}

void RewardButton::OnActivate() {
    ButtonParts::OnActivate();
    if (!IsVideoLoaded()) {
        StartLoading();
    }
}

void RewardButton::OnDeactivate() {
    if (!canShowReward) {
        ShowReady(true);
    }
    ButtonParts::OnDeactivate();
    loadingCor.Stop();
}

void RewardButton::StartLoading() {
    // Keeps one wait running, as two would spin the icon twice as fast.
    loadingCor.Stop();
    loadingCor = StartRoutine(WaitForVideo());
}

Engine::Routine RewardButton::WaitForVideo() {
    // Only even steps ask for the video: one that arrives during step 3 is noticed at step 4. If
    // it is there at step 0, the body is skipped and the wait never turns the button grey.
    for (int step = 0; step % 2 != 0 || !IsVideoLoaded(); ++step) {
        if (step == 0) {
            canShowReward = false;
            ShowReady(false);
        }
        loadingIndicatorIcon->Rotate({0, 0, Engine::Time::Delta() * SpinDegreesPerSecond});
        co_await Engine::NextFrame{};
    }
    OnLoadCompleted();
}

void RewardButton::OnLoadCompleted() {
    ShowReady(true);
    canShowReward = true;
}

void RewardButton::ShowReady(bool ready) {
    if (loadingIndicatorIcon) {
        loadingIndicatorIcon->SetActive(!ready);
    }
    if (movieIcon) {
        movieIcon->SetActive(ready);
    }
    ChangeColor(ready ? onColor : offColor, ready ? onShadowColor : offShadowColor);
}

void RewardButton::HideButton() {
    ChangeCanvasAlpha(0);
    UpdateRaycastTarget(false);
}
