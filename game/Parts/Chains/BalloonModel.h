#pragma once

#include "framework/Color/ColorInfo.h"
#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/Interfaces.h"

/// The balloon itself: a hole that stays solid while it holds its string, and that can burst.
class BalloonModel : public ConnectPoint, public IPhysicsObject {
public:
    bool Breaking() const { return breaking; }
    void Break();

    bool Explode(Engine::Vec3 /*bombPos*/) override { return false; }

private:
    void OnCreate() override;
    void OnConnected() override;

    ColorType colorType = ColorType::Blue; ///< Of the stage's colour scheme.
    bool breaking = false;
};
