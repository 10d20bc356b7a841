#pragma once

#include "game/Parts/Gears/Rotator.h"

/// Stops motors when a deadly weight enters its trigger.
class MovingStopper : public Engine::Component {
public:
    static void Describe(Engine::Fields<MovingStopper>& fields) { fields.Add("target", &MovingStopper::target); }

    void Stop();

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    std::vector<Engine::Ref<Rotator>> target; ///< Empty means every motor below its parent.
};
