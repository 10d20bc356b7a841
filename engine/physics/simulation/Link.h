#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Tie.h"

#include <optional>

namespace Engine::Simulation {

/// A joint while it is in the world: turns its rule into the rows of a tie.
class Link {
public:
    explicit Link(Joint& joint) : joint(joint) {}

    Joint& Source() const { return joint; }

    /// Readies it for a step, once the bodies have read their poses. `own` is null for a joint on a static object.
    void Hold(Body* own, Body& connected, btRigidBody& ground);
    void LetGo() { tie.reset(); }
    bool IsHolding() const { return tie.has_value(); }
    bool Involves(Body& body) const;

    /// What it asks of the bodies, as they stand, for the next sub-step.
    Tie& Demand(float seconds);

private:
    /// Where the joint sits on one of its bodies.
    struct Seat {
        btVector3 anchor{0, 0, 0};
        btQuaternion frame = btQuaternion::getIdentity();
    };

    static Seat SeatOn(const btRigidBody& body, const SceneObject& object, Vec3 anchor, Quat frame);
    btQuaternion OwnFrame() const;
    btQuaternion ConnectedFrame() const;

    void LimitTravel(float seconds);
    void LimitTurning(float seconds);
    /// Adds `row` so that `value`, whose rate of change it measures, stays in `range`.
    void Confine(Tie::Row row, float value, JointRule::Range range, float seconds);
    void Pull(Tie::Row row, float stretch, float seconds);
    void PullAnchors(float seconds);
    /// A row that measures how the own anchor moves away from the connected one along `direction`.
    Tie::Row Along(int slot, const btVector3& direction) const;

    Joint& joint;
    std::optional<Tie> tie;
    int seatCount = 0;
    JointRule rule;
    Seat ownSeat;
    Seat connectedSeat;

    // In the world, for the current sub-step.
    btVector3 ownArm{0, 0, 0};
    btVector3 connectedArm{0, 0, 0};
    btVector3 gap{0, 0, 0}; ///< From the connected anchor to its own.
};

} // namespace Engine::Simulation
