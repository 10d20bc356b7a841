/*
 * Holds one current time scale and pushes it to the engine clock, either at once or through a fade
 * that runs as a tween. Each change passes through Apply, so the remembered scale and the clock
 * agree until other code sets the clock. The fade counts real time, since it alters the very scale
 * that game time follows.
 */
#include "framework/Common/TimeController.h"

#include "engine/core/Time.h"

namespace Velmora {

namespace {

constexpr float SlowestScale = 0.01f;

} // namespace

void TimeController::Describe(Engine::Fields<TimeController>& fields) {
    fields.Add("baseTimeScale", &TimeController::baseTimeScale).Add("fadeCurve", &TimeController::fadeCurve);
}

void TimeController::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Common);
    ResetTimeScale();
}

void TimeController::UpdateTimeScale(float scale) {
    // Stopped first, or the fade's next step would overwrite the scale set here.
    fadeCor.Stop();
    Apply(scale);
}

void TimeController::SlowTimeScale(float decrement) {
    // From 0.3, a decrement of 0.5 gives max(-0.2, 0.01), so 0.01.
    Apply(std::max(currentTimeScale - decrement, SlowestScale));
}

void TimeController::FadeTimer(float endScale, float duration, Callback onFinish) {
    FadeTimer(currentTimeScale, endScale, duration, std::move(onFinish));
}

void TimeController::FadeTimer(float startScale, float endScale, float duration, Callback onFinish) {
    const auto step = [this, startScale, endScale](float rate) { Apply(Along(fadeCurve, rate, startScale, endScale)); };
    Restart(
        *this, fadeCor,
        RunTween({.duration = duration, .shortest = 0, .clock = TweenTiming::Clock::Real}, step, std::move(onFinish)));
}

void TimeController::Apply(float scale) {
    currentTimeScale = scale;
    Engine::Time::SetScale(scale);
}

} // namespace Velmora
