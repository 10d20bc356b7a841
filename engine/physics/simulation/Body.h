#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Tie.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <vector>

namespace Engine::Simulation {

/// A rigid body while it is in the world. Between steps the component and its object hold the truth; a step reads
/// them, moves this, and writes back.
class Body {
public:
    Body(RigidBody& source, btRigidBody& ground);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    RigidBody& Source() const { return source; }
    /// Its origin is the centre of mass.
    btRigidBody& Motion() { return motion; }
    bool IsDynamic() const { return !isKinematic; }
    /// Whether the step that is running can move it.
    bool IsMoving() const { return !isKinematic || source.positionGoal || source.rotationGoal; }
    /// Its velocity before the latest solving.
    Vec3 ArrivalVelocity() const { return arrivalVelocity; }

    const std::vector<Shape*>& Shapes() const { return shapes; }
    void AddShape(Shape& shape);
    void RemoveShape(Shape& shape);
    void MarkReshaped() { isReshaped = true; }
    /// Half the thickness of its thinnest solid.
    float Thinness() const { return thinness; }

    bool IsJoinedTo(const SceneObject& object) const { return std::ranges::find(partners, &object) != partners.end(); }
    /// For this step a joint ties it to `partner`, at `arm` from its centre.
    void Join(const SceneObject& partner, float arm);

    // A step, in order. The joints come between the first two.

    void ReadPose();
    void ReadMotion(Vec3 gravity, int subSteps);
    /// Applies one sub-step's share of the forces.
    void Accelerate(float seconds);
    /// What holds it to its angular cap in this sub-step.
    Tie& SpinLimit();
    /// Cuts off what the solver has left above the caps.
    void LimitSpeed();
    void Advance(float seconds);
    void WriteBack();

private:
    void Measure();
    void HeadForGoal();
    float Inertia() const;

    RigidBody& source;
    btRigidBody motion{1, nullptr, nullptr};
    Tie spinLimit;
    std::vector<Shape*> shapes;

    // What `Measure` went by, and what it found.
    std::optional<std::uint32_t> seenPose;
    Constraints constraints = Constraints::None;
    bool isKinematic = false;
    bool isReshaped = true;
    btVector3 originFromCenter{0, 0, 0}; ///< Along its own axes.
    Vec3 spread{0};
    float thinness = 0;

    std::vector<const SceneObject*> partners;
    float longestArm = 0;

    // What each sub-step adds.
    btVector3 velocityGain{0, 0, 0};
    btVector3 spinGain{0, 0, 0};
    Vec3 arrivalVelocity{0};
};

} // namespace Engine::Simulation
