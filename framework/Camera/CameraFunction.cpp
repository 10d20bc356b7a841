/*
 * Holds what the camera effects share: the fallback to the main camera, a check on the number of
 * conditions and the tween that drives an animated effect.
 */
#include "framework/Camera/CameraFunction.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Velmora {

void CameraFunction::Describe(Engine::Fields<CameraFunction>& fields) {
    fields.Add("targetCamera", &CameraFunction::targetCamera);
}

void CameraFunction::OnCreate() {
    if (!targetCamera) {
        targetCamera = Engine::Camera::Main();
    }
}

void CameraAnimationFunction::Describe(Engine::Fields<CameraAnimationFunction>& fields) {
    // Includes the base's fields, so that data can also set targetCamera on an animated effect.
    fields.Include<CameraFunction>()
        .Add("useAnimationCurve", &CameraAnimationFunction::useAnimationCurve)
        .Add("animationCurve", &CameraAnimationFunction::animationCurve);
}

bool CameraAnimationFunction::AreTwo(const Conditions& conditions) {
    if (conditions.size() != 2) {
        Engine::Log::Error("error. wrong the amount of this parameter");
    }
    return conditions.size() == 2;
}

void CameraAnimationFunction::Animate(float duration, std::function<void(float rate)> update) {
    TweenTiming timing{.duration = duration, .shortest = 0, .clock = TweenTiming::Clock::Real};
    if (useAnimationCurve) {
        timing.shape = animationCurve;
    }
    // Restarting through cor keeps two runs from moving the camera at once. FinishAnimation goes
    // in as the closing callback, where a subclass can settle its end state.
    Restart(*this, cor, RunTween(std::move(timing), std::move(update), [this] { FinishAnimation(); }));
}

} // namespace Velmora
