#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"

/// A hole for a bar's end, which may turn in it but not slide. Each connection gets a fresh joint.
class Bump : public ConnectPoint {
public:
    bool CanHold() const override { return true; }
    void Connect(Engine::Ref<Engine::RigidBody> body) override;

private:
    void OnDisConnected() override { RemoveJoint(); }
};
