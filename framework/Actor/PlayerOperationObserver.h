#pragma once

#include "framework/Actor/Actor.h"
#include "framework/Common/Observer.h"

namespace Velmora {

/// Which side of the screen drags are measured in.
enum class AdaptRatio { Height = 0, Width = 1 };

/// Tells an actor, while it is operational, how far the finger has come since it touched down and since the frame
/// before. A distance of 1, the most, is half the chosen side of the screen.
class PlayerOperationObserver : public Observer {
public:
    using Observer::Notify;

    void Init(Engine::Ref<ActorProvider> target, AdaptRatio ratio = AdaptRatio::Width);

    /// Also reports from a routine, which takes a touch that is already under way as just begun.
    void StartTouchInfoCor();
    void StopTouchInfoCor() { touchCor.Stop(); }

    void OnUpdate() override;
    void OnTap(TouchInfo info);
    void Notify() override;

private:
    bool IsOperational() const { return provider && provider->MyState() == ActorState::State::Operational; }
    void ReadTouch();
    Engine::Routine WatchTouch();

    Engine::Ref<ActorProvider> provider;
    float screenSide = 1; ///< Pixels.
    TouchInfo touchInfo = TouchInfo::None;
    Engine::RoutineHandle touchCor;
    Engine::Vec2 touchPos{0};
    Engine::Vec2 baseTouchPos{0};
    float touchTime = 0; ///< Real seconds.
    Engine::Vec2 normalizedDistanceToDrag{0};
    Engine::Vec2 normalizedDistanceToPrevTapPos{0};
};

} // namespace Velmora
