#pragma once

#include "framework/Camera/CameraFunction.h"

namespace Velmora {

/// Shakes the camera less and less, and leaves it where it would have been. The conditions are the size of the shake,
/// in world units, and its duration.
class Shake : public CameraAnimationFunction {
public:
    using CameraFunction::PlayAction;

    Shake() : CameraAnimationFunction(CameraFunctionType::SHAKE) {}

    void PlayAction(const Conditions& conditions) override;

private:
    void FinishAnimation() override { Displace(Engine::Vec3(0)); }

    Engine::Vec3 NextOffset() const;
    void Displace(Engine::Vec3 offset);

    Engine::Vec3 prevShake{0}; ///< By how much the camera is displaced now.
    float shakeSize = 0;
    float shakeDuration = 0;
    double shakeFinishTime = 0; ///< Game time.
};

} // namespace Velmora
