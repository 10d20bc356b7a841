/*
 * Builds a rope of jointed links from the head plug, past a middle point, to the tail plug, and
 * counts the connected plugs. Each link is held by the joint of the one before it, the first by
 * the head's joint, and the last joint holds the tail. `childs` keeps the links in that order, on
 * which the lookups and the cut rely. The plugs' callbacks move `connectedCount`, and goals get
 * their lift when it reaches two.
 */
#include "game/Parts/Chains/Chain.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "game/Parts/World.h"

#include <numbers>

using Engine::ConfigurableJoint;
using Engine::Vec3;

namespace {

constexpr float LinkRadius = 0.075f;

/// The points at which a rope from `start` to `end` passes the middle object: its place, or when it is a wheel, an arc
/// round the side that is turned away from both ends.
std::vector<Vec3> BendAround(const Engine::SceneObject& middle, Vec3 start, Vec3 end) {
    const Vec3 center = middle.Position();
    const auto wheel = middle.GetComponent<Engine::CylinderCollider>();
    if (!wheel) {
        return {center};
    }
    const float radius = wheel->Radius() + LinkRadius;
    const Vec3 toStart = World::Flat(start - center);
    const Vec3 toEnd = World::Flat(end - center);
    // Angles count from `toStart`, in the direction in which the rope goes round.
    const Vec3 axis = glm::cross(toStart, toEnd).y > 0 ? -World::TowardCamera : World::TowardCamera;
    // The rope touches the wheel at acos(radius / distance) from the line to that end: 60 degrees
    // when the distance is twice the radius. The cap gives 0 for an end inside the wheel, where
    // acos would yield NaN.
    const auto tangentAngle = [radius](Vec3 to) { return std::acos(std::min(radius / glm::length(to), 1.f)); };
    const float between = std::acos(std::clamp(glm::dot(glm::normalize(toStart), glm::normalize(toEnd)), -1.f, 1.f));
    const float first = tangentAngle(toStart);
    const float last = 2 * std::numbers::pi_v<float> - between - tangentAngle(toEnd);

    std::vector<Vec3> arc;
    // A wheel of 0.3 gives a radius of 0.375 and steps of 0.4 radians, about 23 degrees. Ends
    // opposite each other at a distance of 0.75 then give an arc from 60 to 120 degrees, with
    // points near 60, 83 and 106. At least one point is pushed, since MakeChain() reads the front
    // and the back.
    for (float angle = first; arc.empty() || angle <= last; angle += Chain::Interval / radius) {
        arc.push_back(center + Engine::AngleAxis(glm::degrees(angle), axis) * glm::normalize(toStart) * radius);
    }
    return arc;
}

} // namespace

void Chain::Describe(Engine::Fields<Chain>& fields) {
    fields.Add("chainChildTemplate", &Chain::chainChildTemplate)
        .Add("head", &Chain::head)
        .Add("tail", &Chain::tail)
        .Add("middlePoint", &Chain::middlePoint);
}

void Chain::OnCreate() {
    MakeChain();
    for (const auto& tip : {head, tail}) {
        tip->ResistAction(
            *this, [this](auto&, auto) { Connected(); }, [this] { DisConnect(); });
    }
    head->SetMyPosition(ChainTip::Position::Head);
    tail->SetMyPosition(ChainTip::Position::Tail);
}

void Chain::MakeChain() {
    const Vec3 start = head->Owner().Position();
    const Vec3 end = tail->Owner().Position();
    const std::vector<Vec3> bend = BendAround(*middlePoint, start, end);
    head->Owner().LookAt(bend.front());
    tail->Owner().LookAt(bend.back());

    const float firstLeg = glm::distance(start, bend.front());
    // With a leg of 1 and a tip distance of 0.3, links go at 0.3, 0.45, 0.6, 0.75 and 0.9.
    for (float along = head->DistanceFromCenter(); along < firstLeg; along += Interval) {
        PutLink(Engine::Lerp(start, bend.front(), along / firstLeg));
    }
    if (bend.size() > 1) {
        for (const Vec3& point : bend) {
            PutLink(point);
        }
    }

    constexpr float SecondLegStart = 0.1f;
    constexpr float Overrun = 0.05f;
    const float secondLeg = glm::distance(bend.back(), end);
    // With the same figures the limit is 0.75, so the last link sits at 0.7, which is 0.3 from the
    // tail.
    for (float along = SecondLegStart; along < secondLeg - (tail->DistanceFromCenter() - Overrun); along += Interval) {
        PutLink(Engine::Lerp(bend.back(), end, along / secondLeg));
    }
    LastJoint()->SetConnectedBody(tail->MyRb());
}

void Chain::PutLink(Vec3 position) {
    const Link link = chainChildTemplate.Instantiate({Owner(), position, Engine::NoRotation});
    // LastJoint() has to be asked before the push, or the link would be joined to itself.
    LastJoint()->SetConnectedBody(link->GetComponent<Engine::RigidBody>());
    childs.push_back(link);
}

Engine::Ref<Engine::Joint> Chain::LastJoint() const {
    if (childs.empty()) {
        return head->GetComponent<Engine::Joint>();
    }
    return childs.back()->GetComponent<ConfigurableJoint>();
}

std::vector<Chain::Link> Chain::GetChild(ChainTip::Position position, int count) const {
    std::vector<Link> found(static_cast<std::size_t>(std::max(count, 0)));
    // With four links, asking for five from the tail gives links 3, 2 and 1, then two empty
    // entries.
    for (std::size_t index = 0; index < found.size() && index + 1 < childs.size(); ++index) {
        found[index] = childs[position == ChainTip::Position::Head ? index : childs.size() - 1 - index];
    }
    return found;
}

Vec3 Chain::GetChildDirection(ChainTip::Position position) const {
    const bool isHead = position == ChainTip::Position::Head;
    const Link outer = isHead ? HeadChild() : TailChild();
    // Needs at least two links; with a single one, at() throws.
    const Link inner = childs.at(isHead ? 1 : childs.size() - 2);
    return Engine::Normalized(outer->Position() - inner->Position());
}

void Chain::Cut(Vec3 contactPoint) {
    if (childs.empty() || std::exchange(cutted, true)) {
        return;
    }
    const auto distanceOf = [contactPoint](const Link& link) { return glm::distance(link->Position(), contactPoint); };
    // Finds the first link from the head that is no further from the point than its successor:
    // distances of 0.5, 0.2, 0.1 and 0.3 pick the third. If they shrink all the way, the last link
    // is taken.
    const auto firstDip = std::ranges::adjacent_find(childs, std::less_equal{}, distanceOf);
    const Link link = firstDip == childs.end() ? childs.back() : *firstDip;
    link->GetComponent<ConfigurableJoint>()->SetConnectedBody({});
}

void Chain::Connected() {
    if (++connectedCount == 2) {
        TellGoals(&ConnectPoint::EnableLift);
    }
}

void Chain::DisConnect() {
    --connectedCount;
    // One plug coming out is enough to end the lift at both ends.
    TellGoals(&ConnectPoint::DisableLift);
}

void Chain::TellGoals(void (ConnectPoint::*tell)()) const {
    for (const auto& tip : {head, tail}) {
        if (const auto hole = tip->CurrentConnectPoint(); hole && hole->MyType() == ConnectPointType::Goal) {
            std::invoke(tell, *hole);
        }
    }
}
