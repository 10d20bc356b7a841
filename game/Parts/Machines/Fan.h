#pragma once

#include "game/Parts/Machines/PoweredRotor.h"
#include "game/Parts/Machines/WindEffect.h"

/// A propeller that keeps a wind blowing while it spins fast.
class Fan : public PoweredRotor {
public:
    static void Describe(Engine::Fields<Fan>& fields);

private:
    void OnStart() override;
    void Turn(float degrees) override { propeller->Rotate(Engine::Axis::X * degrees); }
    void Launch() override;
    void Stop() override;

    Engine::Ref<Engine::SceneObject> propeller; ///< Turns about its own X axis.
    Engine::Ref<WindEffect> windEffect;
};
