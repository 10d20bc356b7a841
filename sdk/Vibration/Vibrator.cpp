/*
 * Every type gets the platform's default buzz, and the answer is true whatever came of it.
 */
#include "sdk/Vibration/Vibrator.h"

#include "engine/core/App.h"
#include "platform/Vibrator.h"

namespace Zandrix::Vibration {

bool Vibrator::Vibrate(VibrationType /*type*/) {
    Engine::Service<Platform::Vibrator>().VibrateDefault();
    return true;
}

} // namespace Zandrix::Vibration
