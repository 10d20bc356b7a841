/*
 * Drives the dragging of one body from touch polling in OnUpdate. A new touch looks for a
 * grabbable body, takes hold of it and tells its parts and the stage; while the finger is down,
 * the body or its connect bar is steered toward it; lifting the finger, or a plug connecting, lets
 * go through OnEndTouch. What is held lives in targetRb, with neoConnectBar and diff valid only
 * alongside it.
 */
#include "game/Common/Player.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/Common/TapUtility.h"
#include "framework/Common/VelmoraVibration.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Connectors/NeoConnectBar.h"
#include "game/Parts/World.h"

using Engine::Vec3;
namespace Physics = Engine::Physics;
namespace TapUtility = Velmora::TapUtility;

namespace {

constexpr float GrabRadius = 0.1f;
constexpr float FingerRadius = 0.25f;
/// The square of the finger's distance at which the pull is full.
constexpr float FullPull = 0.4f;

Engine::LayerMask TouchPlane() {
    return Engine::LayerMask::Of({Layers::Wall});
}

bool IsGrabbable(const Engine::Hit& hit) {
    // The tag may sit on the collider's own object or on that of its body, so a body made of
    // several colliders needs it just once.
    return hit.collider->Owner().HasTag(Tags::PlayableObj) || (hit.body && hit.body->Owner().HasTag(Tags::PlayableObj));
}

std::optional<Engine::Hit> FindUnderFinger() {
    const Engine::Camera& camera = *Engine::Camera::Main();
    const auto onPlane = Physics::Raycast(TapUtility::GetRay(camera), World::CastRange, TouchPlane());
    if (!onPlane) {
        return std::nullopt;
    }
    // The finger's ray slants with the perspective, so it only serves to find the touched point on
    // the wall plane. The second cast starts from that point at the camera's depth and runs
    // straight into the stage.
    const Engine::Ray intoStage{World::AtDepth(onPlane->point, camera.Owner().Position().y), -World::TowardCamera};
    const auto hits = Physics::SphereCastAll(intoStage, GrabRadius, World::CastRange);
    const auto first = std::ranges::find_if(hits, IsGrabbable);
    return first == hits.end() ? std::nullopt : std::optional(*first);
}

} // namespace

void Player::Describe(Engine::Fields<Player>& fields) {
    fields.Add("tutorialHand", &Player::tutorialHand).Add("speed", &Player::speed);
}

void Player::OnCreate() {
    tutorialHand->Owner().SetActive(false);
}

void Player::OnUpdate() {
    const TouchInfo info = TapUtility::GetTouchInfo();
    if (info == TouchInfo::Began) {
        OnStartTouch();
    } else if (info == TouchInfo::Moved || info == TouchInfo::Stationary) {
        OnTouching();
    } else if (info == TouchInfo::Ended) {
        OnEndTouch();
    }
}

void Player::OnStartTouch() {
    const auto hit = FindUnderFinger();
    if (!hit || !hit->body) {
        return;
    }
    // A touch that was cancelled still holds its body: let go of it as a lifted finger would, or it coasts for good.
    OnEndTouch();
    targetRb = hit->body;
    neoConnectBar = targetRb->GetComponent<NeoConnectBar>();
    if (neoConnectBar) {
        neoConnectBar->OnStartTouch(hit->point);
    }
    // Comes after neoConnectBar is set, since SteeredPoint goes by the bar when there is one.
    diff = hit->point - SteeredPoint();

    if (const auto plug = hit->body->GetComponent<Connecter>()) {
        plug->DisConnect();
    }
    if (const auto movable = hit->body->GetComponent<MovableObj>()) {
        movable->OnHang();
    }
    CurrentStage()->OnUserPlaying();
    Velmora::VelmoraVibration::Instance().LightVibrate();
}

void Player::OnTouching() {
    if (!targetRb) {
        return;
    }
    const auto finger =
        Physics::SphereCast(TapUtility::GetRay(*Engine::Camera::Main()), FingerRadius, World::CastRange, TouchPlane());
    if (!finger) {
        return;
    }
    // Adding diff keeps the body from jumping to the finger. Taken hold of 0.2 to the right of its
    // steered point, it has a gap of zero until the finger moves; 0.3 further right gives a gap of
    // 0.3.
    const Vec3 gap = World::Flat(finger->point - (SteeredPoint() + diff));
    const Vec3 direction = Engine::Normalized(gap);
    // The pull grows with the square of the gap: 0.3 gives 0.09 / 0.4 = 0.225 of full speed, and
    // from about 0.63 on it stays at 1.
    const float rate = std::min(glm::dot(gap, gap) / FullPull, 1.f);
    if (neoConnectBar) {
        neoConnectBar->OnTouching(direction, rate, speed);
    } else {
        targetRb->SetVelocity(direction * (speed * Engine::Time::Delta() * rate));
    }
}

void Player::OnEndTouch() {
    if (!targetRb) {
        return;
    }
    targetRb->SetVelocity(Vec3{0});
    if (const auto movable = targetRb->GetComponent<MovableObj>()) {
        movable->OnRelease();
    }
    // Cleared before the bar and the stage hear of the release, so HangingObj is already false for
    // them and a nested OnEndTouch returns at once.
    targetRb = {};
    if (const auto bar = std::exchange(neoConnectBar, {})) {
        bar->OnEndTouch();
    }
    if (const auto stage = CurrentStage()) {
        stage->OnUserUnPlaying();
    }
}

void Player::Refresh() {
    if (const auto body = std::exchange(targetRb, {})) {
        // Stops the body, which would otherwise keep the velocity last given by the drag.
        body->SetVelocity(Vec3{0});
    }
    neoConnectBar = {};
}

// Without a bar this reads targetRb, so it may be called only while a body is held.
Vec3 Player::SteeredPoint() const {
    return neoConnectBar ? neoConnectBar->TargetPos() : targetRb->Position();
}
