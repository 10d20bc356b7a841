/*
 * Runs the revival offer by connecting a countdown, a gauge and the ads. Activate starts the
 * ContinueSystem, which reports back through the callbacks set in OnCreate. Accepting shows a
 * rewarded video and then continues the game, while declining shows an interstitial and then
 * retries. The way out is hidden at the start and returns during the countdown, at its end or when
 * the video fails.
 */
#include "framework/ui/Panels/ContinuePanel.h"

#include "framework/Common/GameManager.h"
#include "framework/ui/Panels/ContinueSystem.h"
#include "framework/ui/Panels/ReviveGauge.h"
#include "sdk/Ads/AdManager.h"

#include <cmath>

namespace Velmora {

using Zandrix::Ads::AdManager;

namespace {

/// The way out appears when the countdown comes to this second.
constexpr int WayOutSecond = 9;

} // namespace

void ContinuePanel::Describe(Engine::Fields<ContinuePanel>& fields) {
    fields.Include<UIPanel>()
        .Add("continueTimeLimit", &ContinuePanel::continueTimeLimit)
        .Add("titleTransfer", &ContinuePanel::titleTransfer);
}

void ContinuePanel::OnCreate() {
    UIPanel::OnCreate();
    continueSystem = GetComponent<ContinueSystem>();
    continueSystem->ResistAction([this](float remaining) { OnCountDown(remaining); }, [this] { OnTimeOut(); },
                                 [this] { OnContinue(); }, [this] { OnCancel(); });
    reviveGauge = GetComponentBelow<ReviveGauge>(Engine::Search::All);
}

void ContinuePanel::Activate() {
    UIPanel::Activate();
    // Without an offer no countdown starts, and titleTransfer is left as it was.
    if (!canRevive || !AdManager::Instance().IsRewardBasedVideoLoaded()) {
        reviveGauge->Deactivate();
        return;
    }
    reviveGauge->InitFillAmount();
    continueSystem->StartCountDown(static_cast<float>(continueTimeLimit));
    prevCount = continueTimeLimit;
    titleTransfer->Deactivate();
}

void ContinuePanel::OnCountDown(float remaining) {
    reviveGauge->UpdateFillAmount(static_cast<float>(continueTimeLimit), remaining);
    const int count = static_cast<int>(std::ceil(remaining));
    // With a limit of 12, 9.2 seconds left counts as 10 and 8.9 as 9, which activates the way out;
    // 8.5 is still 9 and does nothing. A limit of 9 or less never changes to 9, so OnTimeOut takes
    // over.
    if (std::exchange(prevCount, count) != count && count == WayOutSecond) {
        titleTransfer->Activate();
    }
}

void ContinuePanel::OnTimeOut() {
    reviveGauge->Deactivate();
    // An offer too short to pass that second would otherwise leave the player on a screen with no way out.
    if (IsActive() && !titleTransfer->IsActive()) {
        titleTransfer->Activate();
    }
}

void ContinuePanel::OnCancel() {
    if (failureType.empty()) {
        failureType = "OnCancel";
    }
    const auto goOn = Engine::Tied(*this, [this](const auto&... /*outcome*/) { AfterAds(); });
    // Both outcomes get the same callback, so a failed interstitial still leads to the retry.
    AdManager::Instance().ShowInterstitialWithKey(failureType, goOn, goOn);
}

void ContinuePanel::ShowAds() {
    AdManager::Instance().ShowRewardBasedVideo(
        Engine::Tied(*this, [](const auto& /*reward*/) { GameManager::Instance().Continue(); }),
        Engine::Tied(*this, [this](AdManager::Error /*error*/) { titleTransfer->Activate(); }));
}

void ContinuePanel::AfterAds() {
    GameManager::Instance().Retry();
}

} // namespace Velmora
