/*
 * Slides a skip button in after a wait, once a rewarded video is loaded, and skips the level when
 * that video is rewarded. Activation and ResetCountdown both put the button away and start the
 * wait again.
 */
#include "game/UI/Play/SkipButton.h"

#include "framework/Ads/VelmoraAdManager.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "sdk/Ads/AdManager.h"

using Zandrix::Ads::AdManager;

namespace {

// Anchored to the top right corner.
constexpr Engine::Vec2 Away{220, -269};
// Ten units further left than Shown, so the button slides past its place and settles back.
constexpr Engine::Vec2 Overshoot{-113, -269};
constexpr Engine::Vec2 Shown{-103, -269};

constexpr float WaitSeconds = 13;
constexpr float AskAgainSeconds = 2;
constexpr int MostAsks = 6;

} // namespace

void SkipButton::OnActivate() {
    ButtonParts::OnActivate();
    ResetCountdown();
}

void SkipButton::OnDeactivate() {
    ButtonParts::OnDeactivate();
    PutAway();
}

void SkipButton::ResetCountdown() {
    if (IsActive()) {
        PutAway();
        countdownCor = StartRoutine(CountDown());
    }
}

// The countdown and the tweens stop before the move, or they could bring the button back in.
void SkipButton::PutAway() {
    countdownCor.Stop();
    StopAllTweens();
    MovePositionOnAnchor(Away);
}

// Asks for a loaded video at 13, 15, 17, 19, 21 and 23 s, then gives up until the countdown is
// reset.
Engine::Routine SkipButton::CountDown() {
    for (int ask = 0; ask < MostAsks; ++ask) {
        const Engine::Seconds wait{ask == 0 ? WaitSeconds : AskAgainSeconds};
        co_await wait;
        if (AdManager::Instance().IsRewardBasedVideoLoaded()) {
            ShowButton();
            break;
        }
    }
}

void SkipButton::ShowButton() {
    MovePosition(Away, Overshoot, 0.35f, [this] { MovePosition(scaleCurve, Shown, 0.1f); });
}

void SkipButton::OnClick() {
    const auto stage = CurrentStage();
    if (stage && stage->IsPlayable()) {
        AdManager::Instance().ShowRewardBasedVideoWithKey(
            VelmoraAdManager::SkipLevelKey,
            Engine::Tied(*this, [](const Zandrix::Ads::AdReward&) { ThisGameManager::GetInstance().SkipLevel(); }));
    }
}
