#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/math/Color.h"
#include "game/Parts/Machines/Conveyor.h"

// What shows the player that a machine is running.

/// Tints the renderer on its own object: a lamp, or the cable from a sensor to its machine.
class PowerLamp : public PoweredMachine {
public:
    static void Describe(Engine::Fields<PowerLamp>& fields);

    void EnableCallback() override { Show(onColor); }
    void DisableCallback() override { Show(offColor); }

private:
    void OnCreate() override { Show(offColor); }
    void Show(Engine::Color color);

    Engine::Color onColor;
    Engine::Color offColor;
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
