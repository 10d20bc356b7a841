/*
 * Drives a plunger by how much room is left between it and its origin point. OnCreate takes the
 * resting distance and spring as the full values, so the part must start at rest. From then on
 * each update poses the animation, and during a drag it also sets the spring and the pulses.
 * OnRelease stiffens the spring for the snap back, and the next OnHang undoes that.
 */
#include "game/Parts/Launchers/ObjectShooter.h"

#include "framework/Common/VelmoraVibration.h"
#include "game/Parts/World.h"

using Velmora::VelmoraVibration;

namespace {

/// With less room left than this, it counts as fully drawn.
constexpr float FullDraw = 0.1f;

using Band = StretchPulses::Band;
/// By the room that is left.
constexpr std::array Bands{
    Band{0.2f, 10, &VelmoraVibration::MediumVibrate},
    Band{0.4f, 8, &VelmoraVibration::LightVibrate},
    Band{0.6f, 5, &VelmoraVibration::LightVibrate},
    Band{1, 4, &VelmoraVibration::SelectingVibrate},
};

} // namespace

void ObjectShooter::Describe(Engine::Fields<ObjectShooter>& fields) {
    fields.Add("originPointTrans", &ObjectShooter::originPointTrans)
        .Add("minDistance", &ObjectShooter::minDistance)
        .Add("springJoint", &ObjectShooter::springJoint)
        .Add("minSpringPower", &ObjectShooter::minSpringPower)
        .Add("springRate", &ObjectShooter::springRate)
        .Add("springAnimator", &ObjectShooter::springAnimator);
}

void ObjectShooter::OnCreate() {
    Owner().SetTag(Tags::PlayableObj);
    // OnUpdate picks the pose, so the clip must not advance by itself.
    springAnimator->SetSpeed(0);
    maxDistance = SquaredDistance();
    maxSpringPower = springJoint->Spring();
}

void ObjectShooter::OnUpdate() {
    const float rate = RoomLeft(maxDistance);
    springAnimator->Play("push", rate);
    if (hanging) {
        springJoint->SetSpring(Engine::Lerp(minSpringPower, maxSpringPower, rate));
        // Measured against the distance at the grab, not at rest, as a plunger may be caught
        // before it has settled.
        pulses.Update(Bands, RoomLeft(hangDistance));
    }
}

void ObjectShooter::OnHang() {
    springJoint->SetSpring(maxSpringPower);
    hanging = true;
    hangDistance = SquaredDistance();
}

void ObjectShooter::OnRelease() {
    hanging = false;
    springJoint->SetSpring(maxSpringPower * static_cast<float>(springRate));
    if (RoomLeft(hangDistance) < FullDraw) {
        VelmoraVibration::Instance().SuccessVibrate();
    }
}

float ObjectShooter::SquaredDistance() const {
    const Engine::Vec3 gap = Owner().Position() - originPointTrans->Position();
    return glm::dot(gap, gap);
}

float ObjectShooter::RoomLeft(float whole) const {
    // With minDistance 0.4 and a whole of 4, a gap of 1 leaves (1 - 0.4) / 4 = 0.15. A whole of 0
    // counts as no room, which also avoids the division.
    return whole > 0 ? Engine::Clamp01((SquaredDistance() - minDistance) / whole) : 0;
}
