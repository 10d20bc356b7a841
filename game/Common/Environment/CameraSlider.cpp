/*
 * Moves between stages by tweening either the camera or the stage itself. The camera slide chains
 * two legs, with the stage swapped between them, while a separate timer calls Finish shortly
 * before the second leg ends. Finish then goes on at once on early levels, or requests an
 * interstitial and goes on when that reports back. StageSlider runs one leg and a timer, with no
 * ad.
 */
#include "game/Common/Environment/CameraSlider.h"

#include "framework/Ads/VelmoraAdManager.h"
#include "framework/Common/LevelManager.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/World.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/ComponentExtensions.h"

#include <memory>
#include <utility>

using Engine::Vec3;
using Velmora::Callback;

namespace {

/// The share of the whole slide after which play may go on.
constexpr float NearlyThere = 0.9f;
constexpr int FirstLevelWithAds = 3;

Engine::Routine MoveObject(Engine::Ref<Engine::SceneObject> object, const Engine::Curve& curve, Vec3 from, Vec3 to,
                           float duration, Callback onArrival = {}) {
    // The tween runs on after this call returns, so the lambda holds copies of the curve and both
    // end points.
    return Velmora::RunTween(
        {duration}, [=](float rate) { object->SetPosition(Velmora::Along(curve, rate, from, to)); },
        std::move(onArrival));
}

} // namespace

void CameraSlider::Describe(Engine::Fields<CameraSlider>& fields) {
    fields.Add("leftCurve", &CameraSlider::leftCurve)
        .Add("rightCurve", &CameraSlider::rightCurve)
        .Add("cameraTrans", &CameraSlider::cameraTrans);
}

void CameraSlider::Slide(int distance, float duration, Callback onBlindStage, Callback onFinish) {
    const Vec3 aside = Engine::Axis::X * static_cast<float>(distance);
    const auto comeBack = [this, aside, duration, onBlindStage] {
        onBlindStage();
        // Worked out after onBlindStage, so that a group scale changed by the swap already counts:
        // 15 units away for a large stage, 12 otherwise.
        const Vec3 home =
            World::TowardCamera * StageEnviroment::CameraDistance(ThisStageManager::GetInstance().GroupStageScale());
        // With a distance of 10 the camera left toward x +10 and now enters from 10 to the left of
        // home, which makes the two legs look like one move.
        StartRoutine(MoveObject(cameraTrans, rightCurve, home - aside, home, duration));
    };
    const Vec3 start = cameraTrans->Position();
    StartRoutine(MoveObject(cameraTrans, leftCurve, start, start + aside, duration, comeBack));

    // A new slide cancels the pending finish of the one before, whose onFinish then does not come.
    waitCor.Stop();
    // With legs of 1 second this waits 0.9 * 2 * 1 = 1.8 seconds, 0.2 before the camera is due
    // home.
    waitCor = Zandrix::DoAfterSeconds(*this, NearlyThere * 2 * duration, [this, onFinish] { Finish(onFinish); });
}

void CameraSlider::Finish(const Callback& onFinish) {
    if (Velmora::LevelManager::Instance().CurrentLevel() < FirstLevelWithAds) {
        onFinish();
        return;
    }
    auto& ads = Zandrix::Ads::AdManager::Instance();
    // Behind a notice the ad can end in two outcomes: its close button fails the request, and the ad may still show.
    const auto goOn = Engine::Tied(*this, [onFinish, hasGoneOn = std::make_shared<bool>(false)](auto...) {
        // The flag is shared because goOn is handed over twice, as success and as failure;
        // whichever comes first sets it, and onFinish runs once.
        if (!std::exchange(*hasGoneOn, true)) {
            onFinish();
        }
    });
    if (ThisGameManager::GetInstance().ShowDialogBeforeInterstitial()) {
        ads.ShowInterstitialWithDialog(VelmoraAdManager::LevelClearKey, goOn, goOn);
    } else {
        ads.ShowInterstitialWithKey(VelmoraAdManager::LevelClearKey, goOn, goOn);
    }
}

void StageSlider::Slide(Engine::Component& targetStage, Vec3 destination, Callback onFinish) {
    constexpr float SlideSeconds = 1;
    constexpr float FinishSeconds = 0.85f;
    Engine::SceneObject& stage = targetStage.Owner();
    StartRoutine(MoveObject(stage, {}, stage.Position(), destination, SlideSeconds));
    // Comes 0.15 seconds before the stage arrives.
    Zandrix::DoAfterSeconds(*this, FinishSeconds, std::move(onFinish));
}
