#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

/// Decides which plugs accept a hole, and which joint it makes when it has none of its own.
enum class ConnectPointType { Rotator = 0, Goal = 1, Gear = 2, Bump = 3, Circle = 4 };

/// A hole. Its first collider is the trigger that draws a plug in, and a joint on its object holds the plug.
/// After letting go it rests for a second, so that the plug can be pulled clear.
class ConnectPoint : public Engine::Component {
public:
    static void Describe(Engine::Fields<ConnectPoint>& fields);

    ConnectPointType MyType() const { return type; }
    Engine::Ref<Engine::Joint> ConnectedJoint() const { return joint; }
    /// Whether it holds a plug.
    bool Connecting() const { return joint && joint->ConnectedBody(); }
    /// Whether it has a joint for a plug, or can make one.
    virtual bool CanHold() const;

    virtual void Connect(Engine::Ref<Engine::RigidBody> body);
    /// Lets go of the body; the plug's own `DisConnect` calls it.
    void DisConnect();
    /// Makes the plug that it holds come out.
    void DisConnectMyself();
    void RemoveJoint() { Engine::Destroy(joint); }

    // Frees or holds what a goal hole carries.
    virtual void EnableLift() {}
    virtual void DisableLift() {}

    Engine::Event<ConnectPoint&> onConnectAction;
    Engine::Event<> onDisConnectAction;

protected:
    void OnCreate() override;
    virtual void OnConnected() {}
    virtual void OnDisConnected() {}
    virtual void CreateJoint();
    void AddHingeJoint();
    /// A spring so stiff that it holds like a pin.
    void AddRigidSpringJoint();
    /// Seats the body in `joint`, closes the hole and tells everyone.
    void Hold(Engine::Ref<Engine::RigidBody> body);

    Engine::Ref<Engine::Joint> joint;
    Engine::Ref<Engine::RigidBody> oppRb; ///< The body of the last plug.

private:
    Engine::Ref<Engine::Joint> FindFreeJoint() const;
    void SetOpen(bool open);

    ConnectPointType type = ConnectPointType::Rotator;
};

/// A hole that makes a fresh joint for each plug.
class DetachableConnectPoint : public ConnectPoint {
protected:
    void OnDisConnected() override { RemoveJoint(); }
};
