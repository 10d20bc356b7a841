#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"

#include <vector>

/// A plug. When it touches an open hole of a type that it accepts, it glides in and is held until it is grabbed again.
class Connecter : public Engine::Component {
public:
    /// The hole is empty when the plug has joined another plug.
    using ConnectEvent = Engine::Event<Connecter&, Engine::Ref<ConnectPoint>>;

    static void Describe(Engine::Fields<Connecter>& fields);

    /// From the start of the glide.
    bool IsConnected() const { return isConnected; }
    /// Empty until the glide has ended.
    Engine::Ref<ConnectPoint> CurrentConnectPoint() const { return currentConnectPoint; }
    Engine::Ref<Engine::RigidBody> MyRb() const { return GetComponent<Engine::RigidBody>(); }
    bool CanConnect(ConnectPointType type) const;

    /// Subscribes both for as long as `listener` lives.
    void ResistAction(const Engine::Object& listener, ConnectEvent::Handler onConnect,
                      Engine::Event<>::Handler onDisConnect);

    virtual void PlayConnection(ConnectPoint& hole);
    /// Connects where the plug is now, with no glide.
    void Connect(ConnectPoint& hole);
    /// During a glide this only cancels it, and nobody is told, since nobody heard of a connection.
    virtual void DisConnect();

    ConnectEvent onConnectAction;
    /// Raised while the plug still knows its hole.
    Engine::Event<> onDisConnectAction;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    virtual Engine::Routine MoveToHole(Engine::Ref<ConnectPoint> hole);
    virtual void OnConnected();
    virtual void OnGlideCancelled() {}

    /// Marks the plug connected and runs the routine that is to connect it.
    void StartGlide(Engine::Routine routine);
    /// Draws the plug to wherever the target is in each frame.
    Engine::Routine GlideTo(Engine::Ref<Engine::SceneObject> target);

    bool isFix = false; ///< Stays in its hole for good, and connects in silence.
    bool isConnected = false;
    float vacuumeSpeed = 0.2f; ///< Seconds that the glide takes.

private:
    void CancelGlide();

    bool canMovableByPlayer = true;
    std::vector<ConnectPointType> enableConnectTypes; ///< Empty accepts every type.
    Engine::Vec3 diff{0};                             ///< From the connected plug to its hole.
    Engine::Ref<ConnectPoint> currentConnectPoint;
    Engine::RoutineHandle glide;
};

/// A plug that is part of the machine: it cannot be grabbed and never comes out.
class FixConnecter : public Connecter {
public:
    void DisConnect() override {}

private:
    void OnCreate() override;
    void OnConnected() override {}
};
