/*
 * Stops two bodies once the plug is out, after logging the last velocity of the hole's own body.
 */
#include "game/Parts/Rocks/PinConnectPoint.h"

#include "engine/core/Log.h"

void PinConnectPoint::OnDisConnected() {
    // The base detaches first, so that any motion left by the release is cleared below.
    DetachableConnectPoint::OnDisConnected();
    const auto ownBody = GetComponent<Engine::RigidBody>();
    const Engine::Vec3 velocity = ownBody->Velocity();
    Engine::Log::Info("ok:({:.2f}, {:.2f}, {:.2f})", velocity.x, velocity.y, velocity.z);
    for (const auto& body : {ownBody, myRb}) {
        body->SetVelocity(Engine::Vec3{0});
        body->SetAngularVelocity(Engine::Vec3{0});
    }
}
