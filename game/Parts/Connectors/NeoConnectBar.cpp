/*
 * Turns a drag on a two-ended bar into movement of its ends, and fits the bar's length to the
 * holes they sit in. `OnStartTouch` has to run first: it chooses between the centre and an end,
 * and sets the shares that `OnHang` and `OnTouching` then rely on. The ends' own events drive the
 * rest: with both in, the bar is locked and stretched; with both out, it returns to its free
 * length.
 */
#include "game/Parts/Connectors/NeoConnectBar.h"

#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "framework/Common/VelmoraMath.h"
#include "game/Parts/Gears/BumpOwner.h"
#include "game/Parts/World.h"

using Engine::Vec3;

namespace {

constexpr float EndRadius = 0.24f;
constexpr float ColliderLength = 3.3f;

// Shares of the way from the far end to the near one, below which a touch moves the whole bar.
constexpr float NarrowestCenter = 0.63f;
constexpr float CenterWidening = 0.22000003f;

/// The share of the way from the centre to an end beyond which a grab pulls that end out.
constexpr float PullOutShare = 0.87f;

} // namespace

void NeoConnectBar::Describe(Engine::Fields<NeoConnectBar>& fields) {
    fields.Add("centerTrans", &NeoConnectBar::centerTrans)
        .Add("leftConnecter", &NeoConnectBar::leftConnecter)
        .Add("rightConnecter", &NeoConnectBar::rightConnecter)
        .Add("centeringRate", &NeoConnectBar::centeringRate);
}

void NeoConnectBar::OnCreate() {
    for (const auto& end : Ends()) {
        end->ResistAction(
            *this, [this](auto&, auto) { OnConnectCallback(); }, [this] { OnDisConnectCallback(); });
    }
    orgBarLegnth = centerTrans->LocalScale().x;
}

Vec3 NeoConnectBar::TargetPos() const {
    return IsOperateCenter() ? centerTrans->Position() : MainEnd().Owner().Position();
}

ConnecterOfBar& NeoConnectBar::GetAnotherConnecter(const ConnecterOfBar& end) const {
    return &end == leftConnecter.Get() ? *rightConnecter : *leftConnecter;
}

void NeoConnectBar::OnStartTouch(Vec3 touch) {
    const Vec3 center = centerTrans->Position();
    touchPos = World::AtDepth(touch, center.y);
    mainOpearteIsLeft = glm::distance(touchPos, leftConnecter->Owner().Position()) <
                        glm::distance(touchPos, rightConnecter->Owner().Position());

    const Vec3 nearEnd = MainEnd().Owner().Position();
    const Vec3 farEnd = GetAnotherConnecter(MainEnd()).Owner().Position();
    const Vec3 pivot = glm::distance(nearEnd, center) < glm::distance(touchPos, center) ? nearEnd : touchPos;
    // With ends at 0 and 4, a touch at 3.2 gives 3.2 / 4 = 0.8 and one at 3.6 gives 0.9. A touch
    // beyond the near end is measured from that end, which gives 1.
    rate = std::min(1.f, glm::distance(farEnd, pivot) / glm::distance(farEnd, nearEnd));

    // The limit runs from 0.63 to 0.85. At 0.85, a rate of 0.8 moves the whole bar with equal
    // shares, and 0.9 moves the near end.
    if (rate < NarrowestCenter + CenterWidening * Engine::Clamp01(centeringRate)) {
        rate = 0.5f;
        operatePosition = OperatePosition::Center;
    } else {
        operatePosition = mainOpearteIsLeft ? OperatePosition::Left : OperatePosition::Right;
    }
}

void NeoConnectBar::OnHang() {
    if (IsOperateCenter()) {
        // With just one end in, a grab by the middle leaves it there, and `OnTouching` moves the
        // free end alone.
        if (IsConnectedAll()) {
            leftConnecter->DisConnect();
            rightConnecter->DisConnect();
        }
        return;
    }
    const Vec3 center = centerTrans->Position();
    // With the ends 2 from the centre the limit is 1.74: a grab 1.6 out steers the end but leaves
    // it in its hole, and one 1.8 out frees it.
    if (glm::distance(center, touchPos) > PullOutShare * glm::distance(center, MainEnd().Owner().Position())) {
        MainEnd().DisConnect();
    }
}

void NeoConnectBar::OnTouching(Vec3 direction, float distanceRate, float speed) {
    for (const auto& end : Ends()) {
        if (!end->IsConnected()) {
            // The doubling gives both ends the full speed at a share of 0.5, while a rate of 0.9
            // gives 1.8 to the near end and 0.2 to the far one.
            const float share = end.Get() == &MainEnd() ? rate : 1 - rate;
            end->MyRb()->SetVelocity(direction * (2 * speed * share * Engine::Time::Delta() * distanceRate));
        }
    }
}

void NeoConnectBar::OnConnectCallback() {
    if (!IsConnectedAll()) {
        return;
    }
    for (const auto& end : Ends()) {
        end->Lock();
    }
    UpdateCenterPosition();
    for (const auto& end : Ends()) {
        BumpOwner::Of(*end->CurrentConnectPoint())->Fix();
    }
}

void NeoConnectBar::OnDisConnectCallback() {
    // The fitted length is kept until neither end is in; with one still in, the ends are only
    // unlocked.
    if (!IsConnected()) {
        InitLegnth();
        return;
    }
    for (const auto& end : Ends()) {
        end->Unlock();
    }
    for (const auto& end : Ends()) {
        if (const auto hole = end->CurrentConnectPoint()) {
            BumpOwner::Of(*hole)->OnDisConnectIfAnotherRing();
        }
    }
}

void NeoConnectBar::UpdateCenterPosition() {
    const Vec3 left = leftConnecter->Owner().Position();
    const Vec3 right = rightConnecter->Owner().Position();
    // Ends 4 apart give 4 / 2 - 0.24 = 1.76, the inverse of the reach in `InitLegnth`.
    Refit(glm::distance(left, right) / 2 - EndRadius, [&] {
        Owner().SetPose(World::AtDepth((left + right) / 2.f, Owner().Position().y),
                        Engine::AngleAxis(-Velmora::VelmoraMath::VecToDeg(right - left), World::TowardCamera));
    });
}

void NeoConnectBar::InitLegnth() {
    leftConnecter->ReleaseJoint(rightConnecter->MyRb());
    rightConnecter->ReleaseJoint(leftConnecter->MyRb());
    Refit(orgBarLegnth, [this] {
        // `Right` is a world direction but the ends are placed in the parent's space, so the
        // parent's turn is taken out. A free length of 1 puts each end 1.24 from the middle.
        const Engine::Quat intoParent = Engine::AngleAxis(-Owner().Parent()->EulerAngles().y, World::TowardCamera);
        const Vec3 reach = intoParent * Owner().Right() * (orgBarLegnth + EndRadius);
        leftConnecter->Owner().SetLocalPosition(Owner().LocalPosition() - reach);
        rightConnecter->Owner().SetLocalPosition(Owner().LocalPosition() + reach);
    });
    leftConnecter->ReJoint();
    rightConnecter->ReJoint();
}

void NeoConnectBar::Refit(float length, const std::function<void()>& place) {
    const auto joints = Owner().GetComponents<Engine::FixedJoint>();
    std::vector<Engine::Ref<Engine::RigidBody>> bodies;
    for (const auto& joint : joints) {
        // Kept in the order of the joints, so that each gets its own body back after `place`.
        bodies.push_back(joint->ConnectedBody());
        joint->SetConnectedBody({});
    }

    const Vec3 scale = Owner().LocalScale();
    Owner().SetLocalScale({length, scale.y, scale.z});
    const auto box = GetComponent<Engine::BoxCollider>();
    box->SetSize({ColliderLength, box->Size().y, box->Size().z});
    place();

    for (std::size_t index = 0; index < joints.size(); ++index) {
        joints[index]->SetConnectedBody(bodies[index]);
    }
}
