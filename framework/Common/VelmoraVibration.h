#pragma once

#include "framework/Common/SingletonComponent.h"

namespace Zandrix::Vibration {
enum class VibrationType;
} // namespace Zandrix::Vibration

namespace Velmora {

/// Haptic pulses by name. Each says whether the device vibrated.
class VelmoraVibration : public SingletonComponent<VelmoraVibration> {
public:
    enum class Type { LIGHT = 0, MEDIUM = 1, HEAVY = 2 };

    void OnCreate() override;

    bool SelectingVibrate();
    bool LightVibrate();
    bool MediumVibrate();
    bool HeavyVibrate();
    bool SuccessVibrate();
    bool WarningVibrate();
    bool DefaultVibrate();
    bool Vibrate(Zandrix::Vibration::VibrationType type);
    /// Starts `count` pulses, `interval` game seconds apart. Always true.
    bool Vibrate(Type type, float interval, int count);

private:
    Engine::Routine Pulse(Type type, float interval, int count);
};

} // namespace Velmora
