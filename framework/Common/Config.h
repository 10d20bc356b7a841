#pragma once

#include "framework/Common/SingletonComponent.h"

namespace Velmora {

/// The run-time switches for sound and vibration. The icons that flip them also store them.
class Config : public SingletonComponent<Config> {
public:
    void OnCreate() override;

    bool CanPlaySound() const { return canPlaySound; }
    void SetCanPlaySound(bool can) { canPlaySound = can; }
    bool CanPlayVibration() const { return canPlayVibration; }
    void SetCanPlayVibration(bool can) { canPlayVibration = can; }

private:
    bool canPlaySound = true;
    bool canPlayVibration = true;
};

} // namespace Velmora
