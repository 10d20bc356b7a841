/*
 * Moves the player's hand sprite from one point to another in a loop until the tutorial is
 * finished. OnStart fetches the hand and starts the loop; Finish, called by the trigger component
 * or on destruction, stops it and hides the hand.
 */
#include "game/UI/Play/Tutorial.h"

#include "engine/core/scene/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/Common/Player.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Common/Tweens/LerpUtil.h"
#include "game/Parts/World.h"

using Engine::Vec3;

namespace {

constexpr float MinA = 0;
constexpr float MaxA = 1;
/// From what the finger points at to the middle of its sprite.
constexpr Vec3 Offset{0.3f, 1.15f, -0.2f};

constexpr float FadeSeconds = 0.2f;
constexpr float StrokeSeconds = 1;
constexpr float PauseSeconds = 0.5f;

/// The finger hovers in front of the stage, so it is drawn in along the line of sight to stay on its point.
Vec3 FingerPlaceFor(Vec3 point) {
    const float eyeHeight = Engine::Camera::Main()->Owner().Position().y;
    // Scaling x and z toward the origin follows the line of sight of a camera above the origin.
    // With the eye 11.5 above the point, nearness is 1 - 1.15 / 11.5 = 0.9, so x = 2 becomes 1.8
    // before the offset. The eye must be higher than the point.
    const float nearness = 1 - Offset.y / (eyeHeight - point.y);
    return Vec3{point.x * nearness, point.y, point.z * nearness} + Offset;
}

} // namespace

void Tutorial::Describe(Engine::Fields<Tutorial>& fields) {
    fields.Add("fromPoint", &Tutorial::fromPoint)
        .Add("toPoint", &Tutorial::toPoint)
        .Add("duration", &Tutorial::duration);
}

void Tutorial::OnStart() {
    if (ThisStageManager::GetInstance().IsFirstAppearance()) {
        finger = ThisGameManager::GetInstance().MyPlayer().TutorialHand();
        StartRoutine(Demonstrate());
    }
}

Engine::Routine Tutorial::Demonstrate() {
    co_await Engine::Seconds{duration};
    finger->Owner().SetActive(true);
    while (true) {
        const Vec3 from = FingerPlaceFor(fromPoint->Position());
        finger->Owner().SetPosition(from);
        co_await LerpUtil::Lerp(FadeSeconds, [this](float progress) { SetAlpha(Engine::Lerp(MinA, MaxA, progress)); });
        // The start stays fixed for the stroke, while the target is read again at each step, so
        // the finger follows a toPoint that moves.
        co_await LerpUtil::LerpSignInOut(StrokeSeconds, [this, from](float progress) {
            finger->Owner().SetLocalPosition(Engine::Lerp(from, FingerPlaceFor(toPoint->Position()), progress));
        });
        co_await LerpUtil::Lerp(FadeSeconds, [this](float progress) { SetAlpha(Engine::Lerp(MaxA, MinA, progress)); });
        co_await Engine::Seconds{PauseSeconds};
    }
}

void Tutorial::SetAlpha(float alpha) {
    finger->SetTint(Engine::Color::White().WithAlpha(alpha));
}

void Tutorial::Finish() {
    StopAllRoutines();
    // The finger is fetched only on a first appearance, so it can be null here. It comes from the
    // player, not from this object, and has to be switched off explicitly.
    if (finger) {
        finger->Owner().SetActive(false);
    }
}

void TutorialFinisher::OnTriggerEnter(Engine::Collider& other) {
    if (!other.Owner().HasTag(Tags::PlayableObj)) {
        return;
    }
    // A stage may have the trigger but no tutorial to find.
    if (const auto tutorial = Engine::Scene::Instance().FindComponent<Tutorial>()) {
        tutorial->Finish();
    }
}
