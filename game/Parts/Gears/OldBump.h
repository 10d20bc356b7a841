#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"

/// A bump of a `MultipleBumpRotator`, which decides what joint it gets. It stays open while it holds a plug.
class OldBump : public ConnectPoint {
public:
    using ConnectEvent = Engine::Event<OldBump&, Engine::Ref<Engine::RigidBody>>;

    int Id() const { return id; }
    void SetId(int value) { id = value; }

    bool CanHold() const override { return joint || onConnect.HasSubscribers(); }
    void Connect(Engine::Ref<Engine::RigidBody> body) override;
    /// Replaces every subscriber of `onConnect`.
    void ResistConnectAction(const Engine::Object& listener, ConnectEvent::Handler handler);

    /// Its own body, which it gets now if it has none.
    Engine::Ref<Engine::RigidBody> GetBody();
    /// Gives the bump a joint for the plug: with `changeJointToHinge`, a hinge in place of the one that it has.
    void AddJoint(bool changeJointToHinge);
    void JointToRotator(Engine::Ref<Engine::RigidBody> rotatorBody);

    /// Raised before the plug is seated.
    ConnectEvent onConnect;

private:
    void OnConnected() override { SetSliding(false); }
    void OnDisConnected() override { SetSliding(true); }
    void SetSliding(bool sliding);
    Engine::Ref<Engine::Joint> AddLimitedJoint();

    int id = 0;
};
