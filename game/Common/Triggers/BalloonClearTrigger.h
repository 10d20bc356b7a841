#pragma once

#include "framework/Effect/BaseEffect.h"

class BalloonModel;

/// Ends the game when a burning ball gets this far with any of the balloons still whole.
class BalloonClearTrigger : public Engine::Component {
public:
    static void Describe(Engine::Fields<BalloonClearTrigger>& fields);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    std::vector<Engine::Ref<BalloonModel>> balloons;
    Engine::Ref<Velmora::BaseEffect> failEffect; ///< Shows why the game is over; optional.
};
