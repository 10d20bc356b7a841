#include "sdk/Ads/UI/PreAdsDialogAnimation.h"

#include "engine/core/Time.h"
#include "sdk/UI/Gauge.h"

#include <algorithm>
#include <array>

namespace Zandrix::Ads::UI {

namespace {

using Easing = PreAdsDialogAnimation::Easing;

struct Hop {
    float rise;  ///< Canvas units.
    float turn;  ///< Degrees.
    float beats; ///< Of the `BeatsOfDrop`.
    Easing easing;
};

constexpr float LongestDrop = 0.9f; ///< Seconds.
constexpr float DropHeight = 256;
constexpr float DropTilt = 7.5f;
constexpr float BeatsOfDrop = 6;
/// The icon lands on a corner, rocks, and bounces twice.
constexpr std::array Drop{
    Hop{-DropHeight, 0, 1, Easing::In}, Hop{0, -15, 0.5f, Easing::InOut}, Hop{128, 7.5f, 1, Easing::Out},
    Hop{-128, 6, 1, Easing::In},        Hop{0, -12, 0.5f, Easing::InOut}, Hop{64, 6, 1, Easing::Out},
    Hop{-64, 0, 1, Easing::In},
};

// The gauge rushes most of its way in the first part of the time.
constexpr float RushTimeShare = 0.25f;
constexpr float RushRatio = 0.75f;

float Ease(Easing easing, float t) {
    switch (easing) {
    case Easing::In:
        return t * t;
    case Easing::Out:
        return 1 - (1 - t) * (1 - t);
    case Easing::InOut:
        return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    }
    return t;
}

} // namespace

void PreAdsDialogAnimation::Describe(Engine::Fields<PreAdsDialogAnimation>& fields) {
    fields.Add("icon", &PreAdsDialogAnimation::icon).Add("gauge", &PreAdsDialogAnimation::gauge);
}

void PreAdsDialogAnimation::OnCreate() {
    if (icon) {
        initialPosition = icon->AnchoredPosition();
        initialRotation = icon->Owner().LocalEulerAngles();
    }
}

void PreAdsDialogAnimation::OnShown(AdType /*type*/, float delay) {
    Owner().SetActive(true);
    StartRoutine(AnimateIcon(std::min(delay, LongestDrop)));
    StartRoutine(AnimateGauge(delay));
}

Engine::Routine PreAdsDialogAnimation::AnimateTransform(Engine::Ref<Engine::RectTransform> target, Engine::Vec2 move,
                                                        Engine::Vec3 turn, float duration, Easing easing) {
    if (!target) {
        co_await Engine::RealSeconds{duration};
        co_return;
    }
    const Engine::Vec2 position = target->AnchoredPosition();
    const Engine::Vec3 angles = target->Owner().LocalEulerAngles();
    const auto place = [&](float progress) {
        target->SetAnchoredPosition(position + move * progress);
        target->Owner().SetLocalEulerAngles(angles + turn * progress);
    };
    for (float elapsed = Engine::Time::RealDelta(); elapsed < duration; elapsed += Engine::Time::RealDelta()) {
        place(Ease(easing, elapsed / duration));
        co_await Engine::NextFrame{};
    }
    place(1);
}

Engine::Routine PreAdsDialogAnimation::AnimateIcon(float duration) {
    if (!icon) {
        co_await Engine::RealSeconds{duration};
        co_return;
    }
    icon->SetAnchoredPosition(initialPosition + Engine::Vec2(0, DropHeight));
    icon->Owner().SetLocalEulerAngles(initialRotation + Engine::Axis::Z * DropTilt);
    for (const Hop& hop : Drop) {
        co_await AnimateTransform(icon, Engine::Vec2(0, hop.rise), Engine::Axis::Z * hop.turn,
                                  duration * hop.beats / BeatsOfDrop, hop.easing);
    }
}

Engine::Routine PreAdsDialogAnimation::AnimateGauge(float duration) {
    if (!gauge) {
        co_await Engine::RealSeconds{duration};
        co_return;
    }
    gauge->SetRatio(0);
    const float rush = duration * RushTimeShare;
    for (float elapsed = 0; elapsed < duration;) {
        const bool isRushing = elapsed < rush;
        elapsed += Engine::Time::RealDelta();
        gauge->SetRatio(isRushing ? Engine::Lerp(0.f, RushRatio, Ease(Easing::In, elapsed / rush))
                                  : Engine::Lerp(RushRatio, 1.f, Ease(Easing::In, elapsed / duration)));
        co_await Engine::NextFrame{};
    }
    gauge->SetRatio(1);
}

} // namespace Zandrix::Ads::UI
