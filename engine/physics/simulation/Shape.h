#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Solid.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include <memory>
#include <optional>

namespace Engine::Simulation {

class Body;
class Space;

/// A collider while it is in the world. Each is a collision object of its own, also when several share a body, so
/// that it keeps its own layer and surface and can be named in a callback.
class Shape : public std::enable_shared_from_this<Shape> {
public:
    /// Ids rise in the order of entering the world.
    Shape(Collider& collider, Space& space, int id) : collider(collider), space(space), id(id) {}
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    ~Shape() { Withdraw(); }

    static Shape& Of(const btCollisionObject& object) { return *static_cast<Shape*>(object.getUserPointer()); }

    int Id() const { return id; }
    Collider& Source() const { return collider; }
    bool IsTrigger() const { return isTrigger; }
    /// Null for a static one.
    Body* MyBody() const { return body; }
    void SetBody(Body* value);

    /// False while it has no extent; then it has no solid either.
    bool IsPresent() const { return solid.has_value(); }
    const Solid& MySolid() const { return *solid; }
    Vec3 HalfSize() const { return halfSize; }

    bool IsOn(LayerMask layers) const { return layers.Has(layer); }
    /// Whether the layers of the two meet.
    bool Meets(const Shape& other) const { return metLayers.Has(other.layer); }
    /// Whether the two are solids that push each other.
    bool CollidesWith(const Shape& other) const;

    /// Takes over what game code has changed about the collider and its object.
    void FollowScene(LayerMask layersMet);
    /// Remembers where it stands on a body with that pose.
    void FixTo(const btTransform& bodyPose) { offset = bodyPose.inverseTimes(solid->Pose()); }
    void FollowBody(const btTransform& bodyPose) { Place(bodyPose * offset); }
    /// The object has been moved to where the shape already is.
    void AcceptScene() { seenPose = collider.Owner().PoseVersion(); }

private:
    void Rebuild(Vec3 scale);
    void Place(const btTransform& pose);
    void Withdraw();

    Collider& collider;
    Space& space;
    int id;
    Body* body = nullptr;
    std::optional<Solid> solid;
    btBroadphaseProxy* proxy = nullptr;
    btTransform offset = btTransform::getIdentity();
    Vec3 halfSize{0};
    Vec3 builtScale{0};
    Layer layer;
    LayerMask metLayers;
    bool isTrigger = false;
    bool hasSoundMeasures = false;
    std::optional<int> seenShape;
    std::optional<std::uint32_t> seenPose;
};

} // namespace Engine::Simulation
