/*
 * Runs the sequence that follows a cleared level, from the title image to the next level. Activate
 * resets the state, works out both payouts and starts ShowCompleteImage, which ends by running
 * ShowNextImage. Both taps pass through TakeClear, and the shared choice field decides whether a
 * tap still counts. The normal path pays, may show an interstitial and ends in Next, which opens
 * the new-skin panel or the next level. The video path pays the larger amount in its success
 * callback and then goes straight to the next level.
 */
#include "game/UI/Clear/LevelClearPanel.h"

#include "framework/Ads/VelmoraAdManager.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "framework/Common/VelmoraMath.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Common/Tweens/LerpUtil.h"
#include "game/UI/Skins/RewardNewSkinSelector.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Store/RateManager.h"

#include <fmt/core.h>

using Engine::Color;
using Engine::Seconds;
using Engine::Vec3;
using Zandrix::Ads::AdManager;

namespace {

/// The beat to which the screen builds up.
constexpr float Beat = 0.25f;
constexpr int VideoMultiplier = 4;

// Level counters.
constexpr int FirstLevelWithAds = 2;
constexpr int RatingLevel = 7;
constexpr int FirstLevelWithPromotion = 10;
constexpr int FirstSlowGaugeLevel = 70;

int CurrentLevel() {
    return Velmora::LevelManager::Instance().CurrentLevel();
}

const SkinInfo* SkinOnOffer() {
    return SkinDataManager::Instance().MyRewardNewSkinSelector()->CurrentLockedSkin();
}

} // namespace

void LevelClearPanel::Describe(Engine::Fields<LevelClearPanel>& fields) {
    fields.Include<UIPanel>()
        .Add("confettiEffects", &LevelClearPanel::confettiEffects)
        .Add("completeImage", &LevelClearPanel::completeImage)
        .Add("plusButton", &LevelClearPanel::plusButton)
        .Add("nextImage", &LevelClearPanel::nextImage)
        .Add("progressBar", &LevelClearPanel::progressBar)
        .Add("getCoinEffect", &LevelClearPanel::getCoinEffect)
        .Add("normalGetCoinEffect", &LevelClearPanel::normalGetCoinEffect)
        .Add("thumbnail", &LevelClearPanel::thumbnail)
        .Add("crossPlayer", &LevelClearPanel::crossPlayer)
        .Add("normalCoinText", &LevelClearPanel::normalCoinText)
        .Add("plusCoinText", &LevelClearPanel::plusCoinText)
        .Action("OnTapNext", &LevelClearPanel::OnTapNext)
        .Action("OnTapPlusCoin", &LevelClearPanel::OnTapPlusCoin);
}

void LevelClearPanel::Activate() {
    UIPanel::Activate();
    choice = Choice::Open;
    nextImage->ChangeCanvasAlpha(0);
    nextImage->UpdateRaycastTarget(true);
    nextImage->Deactivate();
    plusButton->Deactivate();
    CalcCoinAmount();
    isBonusStage = ThisStageManager::GetInstance().IsBonusStage();

    const bool hidingProgressBar = isBonusStage || !SkinOnOffer();
    confettiEffects->Play();
    StartRoutine(ShowCompleteImage(hidingProgressBar));
    // The routine waits a beat before it adds progress, so the gauge first shows the percentage
    // from before this level.
    ShowGauge(!hidingProgressBar);
    CurrentLevel() >= FirstLevelWithPromotion ? crossPlayer->Play() : crossPlayer->Hide();
}

void LevelClearPanel::Deactivate() {
    UIPanel::Deactivate();
    StopAllRoutines();
    confettiEffects->Stop();
    confettiEffects->Clear();
}

void LevelClearPanel::CalcCoinAmount() {
    normalEarnCoinAmount = ThisStageManager::GetInstance().TotalEarnCoinAmount();
    // With 25 coins earned this is 100. It is worked out afresh at each activation, so the 4 that
    // OfferPlusCoin may add does not carry over.
    rewardEarnCoinAmount = VideoMultiplier * normalEarnCoinAmount;
}

// Percentage points for one clear. From an empty gauge, single play needs five clears at 20;
// grouped play needs two at 50, or from level 70 three at 40, the last one capped (40, 80, 100).
int LevelClearPanel::CalcAdditionProgress() const {
    if (!stageIsGrouping) {
        return 20;
    }
    return CurrentLevel() < FirstSlowGaugeLevel ? 50 : 40;
}

void LevelClearPanel::ShowGauge(bool shown) {
    if (!shown) {
        progressBar->Hide();
        return;
    }
    progressBar->UpdateProgress();
    // The flag is cleared as it is read, so the sprite is set once per new skin. With the gauge
    // hidden, the early return leaves the flag set for a later level.
    if (std::exchange(changeThumbnail, false)) {
        thumbnail->SetSprite(SkinOnOffer()->thumbnail);
    }
}

void LevelClearPanel::OfferPlusCoin() {
    plusButton->Activate();
    plusButton->UpdateRaycastTarget(true);
    // The extra coins go into the field itself before the label is made from it, so
    // OnSuccessPlusCoin pays what the button promises.
    if (Velmora::VelmoraMath::Digit(rewardEarnCoinAmount, 1) >= 6) {
        rewardEarnCoinAmount += 4;
    }
    plusCoinText->SetText(fmt::format("+{}", rewardEarnCoinAmount));
}

Engine::Routine LevelClearPanel::ShowCompleteImage(bool hidingProgressBar) {
    completeImage->SetEnabled(false);
    co_await Seconds{Beat};

    completeImage->SetEnabled(true);
    normalCoinText->SetText(fmt::format("+{}", normalEarnCoinAmount));
    // IsFullProgress must be asked before the gauge is advanced below, or the gain would count
    // twice. In single play a gauge at 80 gains 20 and is full, so no video is offered; at 60 it
    // is.
    const auto plus = static_cast<float>(CalcAdditionProgress());
    // In single play the video would lead past the skin that this level wins.
    if (hidingProgressBar || !progressBar->IsFullProgress(plus) || stageIsGrouping) {
        OfferPlusCoin();
    }
    if (isBonusStage) {
        plusButton->PlayAppeal();
    }
    const Vec3 scale = completeImage->Owner().LocalScale();
    co_await LerpUtil::LerpSignInOut(Beat, [this, scale](float progress) {
        completeImage->Owner().SetLocalScale(Engine::Lerp(scale * 2.4f, scale, progress));
        completeImage->SetColor(Color::White().WithAlpha(progress));
    });

    if (!hidingProgressBar) {
        // Filling takes two beats, 0.5 s. The wait below and the one that opens ShowNextImage add
        // up to the same time, so the next button comes after it.
        progressBar->UpdateProgress(plus, 2 * Beat);
    }
    co_await Seconds{Beat};
    co_await ShowNextImage();
}

Engine::Routine LevelClearPanel::ShowNextImage() {
    co_await Seconds{Beat};
    if (CurrentLevel() == RatingLevel) {
        Zandrix::Store::Rate::RateManager::Instance().ShowRateDialog(false);
    }
    if (!progressBar->IsActive() && progressBar->WillFull()) {
        co_await Seconds{0.1f};
    }
    if (isBonusStage) {
        co_await Seconds{1.15f};
    }
    // The video may have been paid out while this routine waited, and the next button must then
    // stay away. During a video it still comes up, since a failed one opens the choice again.
    if (choice == Choice::Paid) {
        co_return;
    }

    nextImage->Activate();
    nextImage->ChangeCanvasAlpha(0, 1, Beat);
    const Vec3 to = nextImage->MyLocalPos();
    co_await LerpUtil::Lerp(Beat, [this, to](float progress) {
        nextImage->Owner().SetLocalPosition(Engine::Lerp(to - Vec3{0, 50, 0}, to, progress));
    });
}

// Leaves choice as it is: each caller changes it right after a true result, which is what turns a
// second tap away. Without a current stage the tap is still accepted.
bool LevelClearPanel::TakeClear() {
    const auto stage = CurrentStage();
    // A blow that came before the choice fails the stage all the same, and the failure screen is on its way.
    if (choice != Choice::Open || (stage && stage->IsFailed())) {
        return false;
    }
    if (stage) {
        stage->TakeClear();
    }
    return true;
}

void LevelClearPanel::OnTapNext() {
    if (!TakeClear()) {
        return;
    }
    choice = Choice::Paid;
    Velmora::MoneyManager::Instance().Earn(normalEarnCoinAmount);
    normalGetCoinEffect->PlayEffect(10);
    nextImage->UpdateRaycastTarget(false);
    plusButton->UpdateRaycastTarget(false);
    Zandrix::DoAfterSeconds(*this, 0.5f, [this] { OnFinishCoinEffect(); });
}

void LevelClearPanel::OnFinishCoinEffect() {
    // The slide to the next group asks for an interstitial of its own.
    if (CurrentLevel() < FirstLevelWithAds || (stageIsGrouping && ThisGameManager::GetInstance().ShowAdMiddleStage())) {
        Next();
        return;
    }
    // Handed over for both callbacks, so play goes on whichever of them the ad calls; the variadic
    // lambda fits either signature.
    const auto goOn = Engine::Tied(*this, [this](auto...) { Next(); });
    AdManager::Instance().ShowInterstitialWithKey(VelmoraAdManager::LevelClearKey, goOn, goOn);
}

void LevelClearPanel::Next() {
    if (progressBar->IsActive() && progressBar->IsFull()) {
        Velmora::PanelSwitcher::Instance().SwitchEvent(PanelType::NewSkin);
        progressBar->Reset();
    } else {
        ThisGameManager::GetInstance().ShowNextLevel();
    }
}

void LevelClearPanel::OnTapPlusCoin() {
    if (!TakeClear()) {
        return;
    }
    choice = Choice::WatchingVideo;
    AdManager::Instance().ShowRewardBasedVideoWithKey(VelmoraAdManager::PlusCoinKey,
                                                      Engine::Tied(*this, [this](const auto&) { OnSuccessPlusCoin(); }),
                                                      Engine::Tied(*this, [this](auto) { choice = Choice::Open; }));
}

void LevelClearPanel::OnSuccessPlusCoin() {
    choice = Choice::Paid;
    getCoinEffect->PlayEffect(40);
    Velmora::MoneyManager::Instance().Earn(rewardEarnCoinAmount);
    plusButton->UpdateRaycastTarget(false);
    nextImage->Deactivate();
    Zandrix::DoAfterSeconds(*this, 1, [] { ThisGameManager::GetInstance().ShowNextLevel(); });
}
