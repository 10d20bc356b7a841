/*
 * Works out the angle afresh from the clock on each update, so no rounding error builds up from
 * frame to frame.
 */
#include "sdk/UI/RotationPanel.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Zandrix::UI {

void RotationPanel::Describe(Engine::Fields<RotationPanel>& fields) {
    fields.Add("speed", &RotationPanel::speed).Add("separated", &RotationPanel::separated);
}

void RotationPanel::OnUpdate() {
    double degrees = Engine::Time::Now() * speed;
    if (separated > 0) {
        // Cuts to whole steps: with steps of 30, 95 degrees becomes 3 steps, or 90.
        degrees = separated * std::trunc(degrees / separated);
    }
    Owner().SetLocalEulerAngles({0, 0, std::fmod(degrees, 360)});
}

} // namespace Zandrix::UI
