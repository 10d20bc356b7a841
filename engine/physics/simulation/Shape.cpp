/*
 * Keeps a collider's solid in step with its scene object and enters it in the space. `FollowScene`
 * compares versions, rebuilds the solid if its form or scale has changed, then places it. Placing
 * inserts the solid the first time and moves it afterwards. Whatever replaces the solid or the
 * body withdraws the shape first, and the next placing brings it back.
 */
#include "engine/physics/simulation/Shape.h"

#include "engine/physics/Checks.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Conversions.h"
#include "engine/physics/simulation/Space.h"

namespace Engine::Simulation {

namespace {

/// A smaller change of scale is rounding, and a smaller size is none.
constexpr float Negligible = 1e-4f;

// A hull with half size (1, 0, 1) passes by its length of 1.41; a box of that size fails by its
// smallest side, 0.
bool HasExtent(const ColliderGeometry& geometry) {
    const Vec3 half = geometry.halfSize;
    // A hull may be flat.
    const float measure =
        geometry.kind == ColliderGeometry::Kind::Hull ? glm::length(half) : std::min({half.x, half.y, half.z});
    return IsFinite(half) && measure > Negligible;
}

} // namespace

void Shape::SetBody(Body* value) {
    if (body == value) {
        return;
    }
    // Which pairs the space keeps depends on the body, so the shape has to enter it again.
    Withdraw();
    // Without this, `FollowScene` could find nothing changed and leave the shape out of the space.
    seenPose.reset();
    if (body) {
        body->RemoveShape(*this);
    }
    body = value;
    if (body) {
        body->AddShape(*this);
    }
}

bool Shape::CollidesWith(const Shape& other) const {
    const auto isPushed = [](const Shape& shape) { return shape.body && shape.body->IsDynamic(); };
    // Asked in both directions, because a joint on a static object is recorded only by the body it
    // connects.
    const auto isJoined = [](const Shape& shape, const Shape& to) {
        return shape.body && shape.body->IsJoinedTo(to.body ? to.body->Source().Owner() : to.collider.Owner());
    };
    // Two static shapes both have a null body, so they drop out just as two on one body do.
    return !isTrigger && !other.isTrigger && body != other.body && Meets(other) &&
           (isPushed(*this) || isPushed(other)) && !isJoined(*this, other) && !isJoined(other, *this);
}

void Shape::FollowScene(LayerMask layersMet) {
    const SceneObject& object = collider.Owner();
    // The layers are taken over each time, since the early return below does not look at them.
    layer = object.MyLayer();
    metLayers = layersMet;
    const bool isReshaped = seenShape != collider.shapeVersion;
    if (!isReshaped && seenPose == object.PoseVersion() && isTrigger == collider.isTrigger) {
        return;
    }
    seenShape = collider.shapeVersion;
    seenPose = object.PoseVersion();
    isTrigger = collider.isTrigger;

    if (isReshaped) {
        hasSoundMeasures = collider.CheckMeasures() && CheckFinite(collider, "centre", collider.center);
    }
    const Vec3 scale = object.WorldScale();
    // Measured from the scale last built, so small changes add up: three of 0.00005 are enough to
    // rebuild.
    if (isReshaped || !solid || glm::distance(scale, builtScale) > Negligible) {
        Rebuild(scale);
    }
    if (solid) {
        Place(ToBullet(object.ToWorldPoint(collider.center), object.Rotation()));
    }
    if (body) {
        // Also without a solid, since losing one changes how the body's mass lies.
        body->MarkReshaped();
    }
}

void Shape::Rebuild(Vec3 scale) {
    // The space has to let go of the solid before it is destroyed.
    Withdraw();
    solid.reset();
    builtScale = scale;
    if (!hasSoundMeasures) {
        return;
    }
    // An object that grows from nothing passes through a scale of zero, which is no error.
    if (const ColliderGeometry geometry = collider.GeometryAt(scale); HasExtent(geometry)) {
        halfSize = geometry.halfSize;
        // `Of` finds its way back through this pointer, so every new solid needs it.
        solid.emplace(geometry).Object().setUserPointer(this);
    }
}

void Shape::Place(const btTransform& pose) {
    solid->SetPose(pose);
    if (proxy) {
        space.Move(*proxy, *solid);
    } else {
        proxy = &space.Insert(*solid);
    }
}

void Shape::Withdraw() {
    if (proxy) {
        // Clearing `proxy` makes a second call harmless, such as the destructor's.
        space.Remove(*std::exchange(proxy, nullptr));
    }
}

} // namespace Engine::Simulation
