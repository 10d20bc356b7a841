#pragma once

#include "engine/physics/Joints.h"
#include "game/Parts/Connectors/ConnectPoint.h"

class PositionTracker;

/// A character's helmet, with the hook by which a plug can lift them.
class Helmet : public Engine::Component {
public:
    enum class TrackingType {
        Position = 0, ///< The helmet follows the head, and the hook rides on it.
        Joint = 1,    ///< The hook holds the character's body.
    };

    using CatchCallback = Engine::Event<ConnectPoint&>::Handler;
    using ReleaseCallback = Engine::Event<>::Handler;

    static void Describe(Engine::Fields<Helmet>& fields);

    /// The callbacks, which hear of the hook's plug, last as long as the character's object.
    void Prepare(Engine::SceneObject& character, CatchCallback onCatch, ReleaseCallback onRelease);
    void Prepare(Engine::SceneObject& character, Engine::SceneObject& head, CatchCallback onCatch,
                 ReleaseCallback onRelease);

    bool IsPositionTracking() const { return currentTrackingType == TrackingType::Position; }
    Engine::Ref<Engine::SceneObject> HeadTrans() const;
    float MyWeight() const { return charaJointer ? HookBody().Mass() : 0; }
    /// Whether the hook holds a plug.
    bool IsConnecting() const;

    // Between these two the character can be moved or turned without the hook.
    void Release();
    void ReJoint();

    void UpdateTrackingType(TrackingType type);
    /// Sends the helmet flying, for good.
    void Unfasten();

private:
    /// Puts the shell on the head, in place of any hat, so that it nods along.
    void OnStart() override;

    Engine::RigidBody& HookBody() const { return *charaJointer->GetComponent<Engine::RigidBody>(); }
    PositionTracker& Tracker() const;

    Engine::Ref<Engine::FixedJoint> charaJointer; ///< On the hook, beside its body and its hole.
    Engine::Ref<Engine::SceneObject> shell;       ///< What is seen of it. Its origin is the head's.
    float diffRate = 0.79f;                       ///< From the helmet's origin up to the riding hook.

    TrackingType currentTrackingType = TrackingType::Joint;
    Engine::Ref<Engine::RigidBody> targetRb;
};
