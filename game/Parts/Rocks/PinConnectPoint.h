#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"

/// A hole that stops its own body and another one dead when its plug comes out, so that they drop straight down.
class PinConnectPoint : public DetachableConnectPoint {
public:
    static void Describe(Engine::Fields<PinConnectPoint>& fields) {
        fields.Include<ConnectPoint>().Add("myRb", &PinConnectPoint::myRb);
    }

private:
    void OnDisConnected() override;

    Engine::Ref<Engine::RigidBody> myRb;
};
