/*
 * Drives values over time with coroutines. The public lerps all end in `Run` and differ only in
 * their ease and in what they wait for between steps. The delayed starts go through `After`, and
 * the button swell chains two lerps in `Pulse`. A lerp only returns its routine, while the
 * functions that take a runner start theirs on it.
 */
#include "game/Common/Tweens/LerpUtil.h"

#include "engine/core/Time.h"
#include "game/Common/Tweens/Easing.h"

using Engine::Routine;

namespace LerpUtil {

namespace {

float Linear(float elapsed, float duration) {
    return elapsed / duration;
}

// The parameters are taken by value because the routine outlives the call that made it.
template <class Wait>
Routine Run(float duration, Action action, Ease ease, Wait wait) {
    for (float elapsed = 0; elapsed < duration;) {
        action(ease(elapsed, duration));
        if constexpr (std::same_as<Wait, Engine::Seconds>) {
            // Counts the nominal interval, not the time that really passed. With a duration of 1
            // and an interval of 0.4, the action gets 0, 0.4 and 0.8, and then 1 after the third
            // wait. The interval must be above 0, or the loop never ends.
            elapsed += wait.duration;
        } else {
            // Read before the wait, so this is the time of the frame in which the action has just
            // run.
            elapsed += Engine::Time::Delta();
        }
        co_await wait;
    }
    // The loop stops before it can evaluate the end, so this call bypasses the ease. Even a curve
    // that ends elsewhere finishes on 1.
    action(1);
}

template <class Wait>
Routine After(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

Routine Pulse(Engine::Ref<Engine::SceneObject> object, float scaleRate, float duration) {
    const Engine::Vec3 from = object->LocalScale();
    const Engine::Vec3 to = from * scaleRate;
    // The lambdas may refer to locals, since this routine's frame stays alive while it awaits
    // them. Each way takes half the duration, and the closing call with 1 brings back the starting
    // scale.
    co_await LerpSignInOut(duration / 2,
                           [&](float progress) { object->SetLocalScale(Engine::Lerp(from, to, progress)); });
    co_await LerpSignInOut(duration / 2,
                           [&](float progress) { object->SetLocalScale(Engine::Lerp(to, from, progress)); });
}

} // namespace

Routine CommonLerp(float duration, Action action, Ease ease) {
    return Run(duration, std::move(action), std::move(ease), Engine::NextFrame{});
}

Routine Lerp(float duration, Action action) {
    return CommonLerp(duration, std::move(action), Linear);
}

Routine LerpCircInOut(float duration, Action action) {
    return CommonLerp(duration, std::move(action), Easing::CircInOut);
}

Routine LerpSignInOut(float duration, Action action) {
    return CommonLerp(duration, std::move(action), Easing::SineInOut);
}

Routine LerpSineIn(float duration, Action action) {
    return CommonLerp(duration, std::move(action), Easing::SineIn);
}

Routine LerpSineOut(float duration, Action action) {
    return CommonLerp(duration, std::move(action), Easing::SineOut);
}

Routine LerpInOutCubic(float duration, Action action) {
    return CommonLerp(duration, std::move(action), Easing::InOutCubic);
}

Routine LerpByCurve(float duration, const Engine::Curve& curve, Action action) {
    // The curve is copied into the ease, because the caller's reference may be gone by the time
    // the routine steps.
    return CommonLerp(duration, std::move(action),
                      [curve](float elapsed, float whole) { return curve.Evaluate(Engine::Clamp01(elapsed / whole)); });
}

Routine LateLerp(float duration, Action action) {
    return Run(duration, std::move(action), Linear, Engine::EndOfFrame{});
}

Routine LerpInterval(float duration, float interval, Action action) {
    return Run(duration, std::move(action), Linear, Engine::Seconds{interval});
}

void StartLerp(Engine::Component& runner, float duration, Action action) {
    runner.StartRoutine(Lerp(duration, std::move(action)));
}

void DelayStart(Engine::Component& runner, float delay, std::function<void()> action) {
    runner.StartRoutine(After(Engine::Seconds{delay}, std::move(action)));
}

void Delay1FrameStart(Engine::Component& runner, std::function<void()> action) {
    runner.StartRoutine(After(Engine::NextFrame{}, std::move(action)));
}

void ExpandButton(Engine::Component& runner, Engine::SceneObject& button, float scaleRate, float expandDuration) {
    runner.StartRoutine(Pulse(button, scaleRate, expandDuration));
}

} // namespace LerpUtil
