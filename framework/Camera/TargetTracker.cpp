/*
 * Follows a target by covering, in each frame, a share of the way still left, so the object moves
 * fast when far off and slows as it nears. `OnUpdate` works out the goal, then the new position,
 * the height limit and the facing; the setters only change what the next update reads, except for
 * the one that jumps. The camera version also hands itself to the `CameraProvider` and stops on
 * the game's goal.
 */
#include "framework/Camera/TargetTracker.h"

#include "engine/core/Time.h"
#include "framework/Actor/Actor.h"
#include "framework/Camera/CameraProvider.h"
#include "framework/Common/GameManager.h"

namespace Velmora {

namespace {

using Engine::Vec3;

constexpr int LowestSpeed = 1;
constexpr int HighestSpeed = 20;
constexpr float TurnShare = 0.8f; ///< Of the speed.

/// Turns `from` toward `to` while its length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float rate) {
    const Vec3 start = Engine::Normalized(from);
    const Vec3 end = Engine::Normalized(to);
    // A zero vector has no direction to turn from or to, so such a step goes in a straight line
    // instead.
    if (start == Vec3(0) || end == Vec3(0)) {
        return Engine::Lerp(from, to, rate);
    }
    const Engine::Quat turn = glm::slerp(Engine::NoRotation, Engine::Quat(start, end), Engine::Clamp01(rate));
    return turn * start * Engine::Lerp(glm::length(from), glm::length(to), rate);
}

} // namespace

void TargetTracker::Describe(Engine::Fields<TargetTracker>& fields) {
    fields.Add("playTracking", &TargetTracker::playTracking)
        .Add("isSyncDirection", &TargetTracker::isSyncDirection)
        .Add("target", &TargetTracker::target)
        .Add("speed", &TargetTracker::speed)
        .Add("trackType", &TargetTracker::trackType)
        .Add("trackMethod", &TargetTracker::trackMethod)
        .Add("hasLimitHeight", &TargetTracker::hasLimitHeight)
        .Add("heightRange", &TargetTracker::heightRange);
}

void TargetTracker::OnUpdate() {
    if (!playTracking || !target) {
        return;
    }
    // At speed 10 a frame of 0.02 s gives 0.2, a fifth of the remaining way.
    const float rate = Engine::Time::Delta() * speed;
    // Here `basePos` is an offset, not a place: with (0, 5, -8) and a target at (2, 0, 0) the goal
    // is (2, 5, -8).
    const Vec3 goal = target->Position() + (trackType == TrackType::DiffSync ? basePos : Vec3(0));
    Vec3 position = trackMethod == TrackMethod::Lerp ? Engine::Lerp(Owner().Position(), goal, rate)
                                                     : Slerp(Owner().Position(), goal, rate);
    // Limits the new position rather than the goal, and only in y: a range of 1 to 4 turns 0.5
    // into 1 and 6 into 4.
    if (hasLimitHeight) {
        position.y = position.y < heightRange.x ? heightRange.x : std::min(position.y, heightRange.y);
    }
    Owner().SetPosition(position);
    if (isSyncDirection) {
        Owner().SetForward(Engine::Lerp(Owner().Forward(), target->Forward(), rate * TurnShare));
    }
}

// Lands on the target itself, even under `DiffSync`; the next update while tracking then starts
// moving out to the offset.
void TargetTracker::UpdateTargetInTheMoment(Engine::SceneObject& newTarget) {
    target = newTarget;
    Owner().SetPosition(newTarget.Position());
}

// So 0 becomes 1 and 50 becomes 20. A speed read from data does not pass through here.
void TargetTracker::UpdateSpeed(int newSpeed) {
    speed = static_cast<float>(std::clamp(newSpeed, LowestSpeed, HighestSpeed));
}

void TargetTrackingCamera::Describe(Engine::Fields<TargetTrackingCamera>& fields) {
    fields.Include<TargetTracker>()
        .Add("diffPos", &TargetTrackingCamera::diffPos)
        .Add("playerProvider", &TargetTrackingCamera::playerProvider);
}

void TargetTrackingCamera::OnStart() {
    CameraProvider::Instance().UpdateTracker(this);
    // Only the flag is cleared. The target stays, so `UpdateIsTrack(true)` takes up the chase
    // again.
    GameManager::Instance().OnGoal.Subscribe(*this, [this] { UpdateIsTrack(false); });
}

} // namespace Velmora
