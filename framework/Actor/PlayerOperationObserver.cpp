/*
 * Turns the finger's position into drag distances and hands them to the actor's provider. A
 * reading goes from TapUtility through OnTap, which updates the stored positions and distances, to
 * Notify. Init has to come first, because it sets the provider and the screen side by which
 * positions are divided.
 */
#include "framework/Actor/PlayerOperationObserver.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "framework/Common/Tween.h"

namespace Velmora {

namespace {

Engine::Vec2 NormalizedDistance(Engine::Vec2 from, Engine::Vec2 to) {
    // Doubling makes half a side count as 1: going from 0.2 to 0.5 gives 0.6, while 0.2 to 0.9
    // gives 1.4, cut to 1. Each axis is clamped on its own.
    return glm::clamp(2.f * (to - from), -1.f, 1.f);
}

} // namespace

void PlayerOperationObserver::Init(Engine::Ref<ActorProvider> target, AdaptRatio ratio) {
    provider = target;
    const Platform::Screen screen = Engine::CurrentDevice().CurrentScreen();
    screenSide = static_cast<float>(ratio == AdaptRatio::Width ? screen.width : screen.height);
}

void PlayerOperationObserver::StartTouchInfoCor() {
    Restart(*this, touchCor, WatchTouch());
}

void PlayerOperationObserver::OnUpdate() {
    if (IsOperational()) {
        ReadTouch();
    }
}

void PlayerOperationObserver::OnTap(TouchInfo info) {
    const Engine::Vec2 position = TapUtility::GetTouchPosition() / screenSide;
    switch (info) {
    case TouchInfo::Began:
        touchPos = baseTouchPos = position;
        touchTime = 0;
        [[fallthrough]];
    // The end of a touch reports zero distances but leaves touchTime alone, so the actor can still
    // read how long the touch lasted.
    case TouchInfo::Ended:
        normalizedDistanceToDrag = normalizedDistanceToPrevTapPos = Engine::Vec2(0);
        break;
    case TouchInfo::Moved:
    case TouchInfo::Stationary:
        touchTime += Engine::Time::RealDelta();
        normalizedDistanceToDrag = NormalizedDistance(baseTouchPos, position);
        normalizedDistanceToPrevTapPos = NormalizedDistance(touchPos, position);
        touchPos = position;
        break;
    default:
        return;
    }
    Notify();
}

void PlayerOperationObserver::Notify() {
    provider->UpdateOperationState(touchInfo, normalizedDistanceToDrag, normalizedDistanceToPrevTapPos, touchTime);
}

void PlayerOperationObserver::ReadTouch() {
    touchInfo = TapUtility::GetTouchInfo();
    OnTap(touchInfo);
}

Engine::Routine PlayerOperationObserver::WatchTouch() {
    touchInfo = TapUtility::GetTouchInfo();
    if (touchInfo == TouchInfo::Moved || touchInfo == TouchInfo::Stationary || touchInfo == TouchInfo::Ended) {
        // Treating the touch as new sets baseTouchPos to the present position; otherwise the drag
        // would be measured from an older one.
        touchInfo = TouchInfo::Began;
        OnTap(touchInfo);
    }
    co_await Engine::NextFrame{};
    while (IsOperational()) {
        ReadTouch();
        co_await Engine::NextFrame{};
    }
}

} // namespace Velmora
