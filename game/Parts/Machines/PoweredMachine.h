#pragma once

#include "game/Parts/Machines/WorkingObserver.h"

/// A machine that a power sensor switches on and off.
class PoweredMachine : public Engine::Component {
public:
    static void Describe(Engine::Fields<PoweredMachine>& fields) { fields.Add("observer", &PoweredMachine::observer); }

    virtual void EnableCallback() = 0;
    virtual void DisableCallback() = 0;

protected:
    void OnStart() override { Listen(); }
    /// Subscribes the two callbacks to the sensor.
    void Listen();

    Engine::Ref<WorkingObserver> observer;
};
