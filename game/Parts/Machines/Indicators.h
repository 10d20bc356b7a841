#pragma once

#include "engine/animation/Animator.h"
#include "game/Parts/Machines/Conveyor.h"

// What shows the player that a machine is running.

/// Plays the states "On" and "Off" of the animator on its own object.
class PowerLamp : public PoweredMachine {
public:
    void EnableCallback() override { GetComponent<Engine::Animator>()->Play("On"); }
    void DisableCallback() override { GetComponent<Engine::Animator>()->Play("Off"); }
};

/// Keeps a belt's slats in step with its conveyor, by the animator on its own object. The states "Right" and "Left"
/// each show a speed of 1.
class ConveyorTread : public Engine::Component {
public:
    static void Describe(Engine::Fields<ConveyorTread>& fields) { fields.Add("conveyor", &ConveyorTread::conveyor); }

private:
    void OnUpdate() override;

    Engine::Ref<Conveyor> conveyor;
};
