/*
 * Sweeps or tests one free solid against the shapes of the current world. A cast normalizes its
 * direction, filters the shapes, and narrows the way to the stretch where the two boxes overlap
 * before Bullet does the exact sweep. The hits are sorted by distance, and the nearest is simply
 * the first of them. Overlap queries skip the sweep and test the solids where they stand.
 */
#include "engine/physics/simulation/Probe.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Conversions.h"
#include "engine/physics/simulation/World.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>

namespace Engine::Simulation {

namespace {

/// A stretch of a cast, as distances from its start.
struct Span {
    float from;
    float to;
};

/// Where on its way the box around `moving` overlaps the box around `target`.
std::optional<Span> WhileNear(const Solid& moving, Vec3 direction, float maxDistance, const Solid& target) {
    // With a box from -0.5 to 0.5, a target from 9 to 11 and direction 1, the stretch runs from
    // 8.5 to 11.5. A `maxDistance` of 5 ends it before it begins, so nothing is found.
    Span span{0, maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const float meet = target.Low()[axis] - moving.High()[axis];
        const float part = target.High()[axis] - moving.Low()[axis];
        if (direction[axis] != 0) {
            // A negative direction swaps the two distances, hence the sorting. The braces make
            // `minmax` return values; without them it would return references to temporaries.
            const auto [first, last] = std::minmax({meet / direction[axis], part / direction[axis]});
            span = {std::max(span.from, first), std::min(span.to, last)};
        } else if (meet > 0 || part < 0) {
            // There is no movement along this axis, so a gap here never closes.
            return std::nullopt;
        }
    }
    return span.from < span.to ? std::optional(span) : std::nullopt;
}

} // namespace

Probe::Probe(ColliderGeometry geometry, Vec3 position, Quat rotation) {
    // Otherwise `solid` stays empty, which each query checks before using it.
    if (IsFinite(geometry.halfSize) && IsFinite(position) && IsFinite(rotation)) {
        geometry.halfSize = glm::abs(geometry.halfSize);
        solid.emplace(geometry).SetPose(ToBullet(position, rotation));
    }
}

std::optional<Hit> Probe::Cast(const Shape& shape, Vec3 direction, float maxDistance) const {
    if (!solid || !shape.IsPresent()) {
        return std::nullopt;
    }
    // Sweeping only past the shape keeps the result as exact for a long cast as for a short one.
    const Solid& target = shape.MySolid();
    const auto span = WhileNear(*solid, direction, maxDistance, target);
    // What the probe already overlaps at its start is no hit; `OverlapAll` finds that.
    if (!span || solid->Overlaps(target)) {
        return std::nullopt;
    }
    const btTransform& start = solid->Pose();
    const btTransform from(start.getBasis(), start.getOrigin() + ToBullet(direction * span->from));
    const btTransform to(start.getBasis(), start.getOrigin() + ToBullet(direction * span->to));
    const btCollisionObjectWrapper wrapped = target.Wrapped();
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingleInternal(&solid->Convex(), from, to, &wrapped, result, 0);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction counts along the narrowed stretch, so it is mapped back to the whole cast: 0.5
    // between 8.5 and 11.5 is a distance of 10.
    return Hit{shape.Source(), shape.MyBody() ? &shape.MyBody()->Source() : nullptr, FromBullet(result.m_hitPointWorld),
               FromBullet(result.m_hitNormalWorld), Lerp(span->from, span->to, result.m_closestHitFraction)};
}

std::vector<Hit> Probe::CastAll(Vec3 direction, float maxDistance, LayerMask layers, Physics::Triggers triggers) const {
    std::vector<Hit> hits;
    // With length 1, distances along it are in world units. A direction that is not finite becomes
    // zero and finds nothing.
    const Vec3 heading = IsFinite(direction) ? Normalized(direction) : Vec3(0);
    if (heading == Vec3(0)) {
        return hits;
    }
    for (const auto& shape : World::Instance().CurrentShapes()) {
        if (!shape->IsOn(layers) || (shape->IsTrigger() && triggers == Physics::Triggers::Ignore)) {
            continue;
        }
        if (const auto hit = Cast(*shape, heading, maxDistance)) {
            hits.push_back(*hit);
        }
    }
    // Hits at equal distance keep the order of the world's shapes, which also decides what
    // `CastNearest` returns.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> Probe::CastNearest(Vec3 direction, float maxDistance, LayerMask layers,
                                      Physics::Triggers triggers) const {
    const auto hits = CastAll(direction, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Probe::OverlapAll(LayerMask layers) const {
    std::vector<Ref<Collider>> found;
    for (const auto& shape : World::Instance().CurrentShapes()) {
        // Triggers are included, unlike in a cast that ignores them.
        if (solid && shape->IsPresent() && shape->IsOn(layers) && solid->Overlaps(shape->MySolid())) {
            found.emplace_back(shape->Source());
        }
    }
    return found;
}

} // namespace Engine::Simulation
