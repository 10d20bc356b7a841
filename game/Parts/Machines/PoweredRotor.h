#pragma once

#include "game/Parts/Machines/PoweredMachine.h"

/// A machine with a rotor, which spins up while it has power and runs down without.
class PoweredRotor : public PoweredMachine {
public:
    static void Describe(Engine::Fields<PoweredRotor>& fields);

    void EnableCallback() override { idealSpeed = maxRollingSpeed; }
    void DisableCallback() override { idealSpeed = 0; }

protected:
    explicit PoweredRotor(bool isClockwise = false) : isClockwise(isClockwise) {}

    void OnStart() override;

    /// The speed that the rotor eases toward.
    virtual float TargetSpeed() const { return idealSpeed; }
    /// Turns it by this frame's share of its speed, which is negative anticlockwise.
    virtual void Turn(float amount) = 0;
    /// It is nearly at full speed.
    virtual void Launch() {}
    /// It was launched, and has nearly run down.
    virtual void Stop() {}

    float maxRollingSpeed = 800; ///< Degrees a second.
    float idealSpeed = 0;

private:
    Engine::Routine Roll();

    bool isClockwise;
    bool launching = false;
};
