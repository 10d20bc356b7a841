#pragma once

#include "engine/core/scene/Component.h"
#include "engine/physics/ColliderGeometry.h"

namespace Engine {

class RigidBody;

namespace Simulation {
class Shape;
} // namespace Simulation

/// A solid, or a trigger that only reports what overlaps it; "engine/physics/Colliders.h" has the shapes. It is part
/// of the nearest body on or above its object, and static when there is none. Sizes are local, so they follow the
/// object's scale. Disabling or destroying it reports no exit.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    /// Empty for a static collider.
    Ref<RigidBody> Body() const;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    float Friction() const { return friction; }
    float Bounce() const { return bounce; }

protected:
    /// To be called when a measure has changed.
    void Reshape() { ++shapeVersion; }

private:
    friend class Simulation::Shape;

    /// Whether its measures make a solid. One that does not is reported and takes no part.
    virtual bool CheckMeasures() const = 0;
    virtual ColliderGeometry GeometryAt(Vec3 scale) const = 0;

    void OnJoinWorld() override;
    void OnLeaveWorld() override;
    void OnRearranged() override;

    bool isTrigger = false;
    Vec3 center{0};
    float friction = 0.6f; ///< Two colliders rub by the geometric mean of theirs, so 0 slides on anything.
    float bounce = 0;      ///< 0..1; the greater of two counts.
    int shapeVersion = 0;
};

} // namespace Engine
