#pragma once

#include "engine/physics/RigidBody.h"
#include "game/Parts/Interfaces.h"

/// A gear on a fixed axle, which all but stops while the player drags anything.
class FixGear : public Engine::Component, public BaseGimmick {
public:
    void OnUserPlaying() override;
    void OnUserUnPlaying() override;

private:
    std::optional<float> prevDragValue; ///< Its own angular drag, while it is braked.
};
