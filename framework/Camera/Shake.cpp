/*
 * Shakes the camera with random offsets that shrink as the finish time nears. PlayAction stores
 * the size and times, and each animation step draws an offset and applies it through Displace.
 */
#include "framework/Camera/Shake.h"

#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/render/Camera.h"
#include "framework/Common/VelmoraMath.h"

#include <cmath>

namespace Velmora {

namespace {

Engine::Vec3 RandomOnUnitSphere() {
    Engine::Random& random = Engine::Random::Shared();
    const float z = random.Range(-1.f, 1.f);
    // The root keeps the vector's length at 1: for z = 0.6 the circle's radius is 0.8.
    return {VelmoraMath::DegToVec(random.Range(0.f, 360.f)) * std::sqrt(1 - z * z), z};
}

} // namespace

void Shake::PlayAction(const Conditions& conditions) {
    if (!AreTwo(conditions)) {
        return;
    }
    shakeSize = conditions[0];
    shakeDuration = conditions[1];
    shakeFinishTime = Engine::Time::Now() + shakeDuration;
    Animate(shakeDuration, [this](float /*rate*/) { Displace(NextOffset()); });
}

Engine::Vec3 Shake::NextOffset() const {
    const auto remaining = static_cast<float>(shakeFinishTime - Engine::Time::Now());
    if (remaining <= 0) {
        return Engine::Vec3(0);
    }
    // With size 0.5 and duration 2, one second before the finish the offset is 0.25 long.
    return RandomOnUnitSphere() * shakeSize * Engine::Clamp01(remaining / shakeDuration);
}

void Shake::Displace(Engine::Vec3 offset) {
    Engine::SceneObject& camera = targetCamera->Owner();
    // Takes back the previous offset first, so offsets do not pile up and movement from elsewhere
    // is kept.
    camera.SetPosition(camera.Position() - prevShake + offset);
    prevShake = offset;
}

} // namespace Velmora
