#pragma once

#include "engine/core/scene/Component.h"

namespace Velmora {

class ActorState;

/// Makes its object follow another, closing in a little in every frame.
class TargetTracker : public Engine::Component {
public:
    enum class TrackType {
        Sync = 0,     ///< Onto the target.
        DiffSync = 1, ///< To `basePos` from the target.
    };
    enum class TrackMethod {
        Lerp = 0,  ///< In a straight line.
        Slerp = 1, ///< In an arc about the world's origin.
    };

    static void Describe(Engine::Fields<TargetTracker>& fields);

    void OnCreate() override { basePos = Owner().Position(); }
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> Target() const { return target; }
    TrackType MyTrackType() const { return trackType; }
    float CurrentDistance() const { return glm::distance(Owner().Position(), target->Position()); }

    void UpdateIsTrack(bool isTracking) { playTracking = isTracking; }
    void UpdateIsSyncDirection(bool isSync) { isSyncDirection = isSync; }
    void UpdateTarget(Engine::Ref<Engine::SceneObject> newTarget) { target = newTarget; }
    /// Also jumps onto it.
    void UpdateTargetInTheMoment(Engine::SceneObject& newTarget);
    void UpdateTrackType(TrackType type) { trackType = type; }
    void UpdateBasePos(Engine::Vec3 position) { basePos = position; }
    /// Clamped to 1..20.
    void UpdateSpeed(int newSpeed);

private:
    bool playTracking = false;
    bool isSyncDirection = true; ///< Also turns to face as the target does.
    Engine::Ref<Engine::SceneObject> target;
    float speed = 10; ///< Per second.
    TrackType trackType = TrackType::Sync;
    TrackMethod trackMethod = TrackMethod::Lerp;
    Engine::Vec3 basePos{0}; ///< Where it was created, until told otherwise.
    bool hasLimitHeight = false;
    Engine::Vec2 heightRange{0}; ///< The lowest and the highest y.
};

/// The camera's tracker, which stops when the game's goal is reached.
class TargetTrackingCamera : public TargetTracker {
public:
    static void Describe(Engine::Fields<TargetTrackingCamera>& fields);

    void OnStart() override;

protected:
    // For a game's own camera to build on.
    Engine::Vec3 diffPos{0};
    Engine::Ref<ActorState> playerProvider;
};

} // namespace Velmora
