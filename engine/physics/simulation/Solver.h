#pragma once

#include "engine/physics/simulation/Space.h"
#include "engine/physics/simulation/Tie.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace Engine::Simulation {

/// Bullet's solver, taught two things: to take frozen axes into account, and to start each joint from the impulses of
/// the sub-step before rather than from nothing.
class Solver : public btSequentialImpulseConstraintSolver {
public:
    /// How deep solids rest in each other, so that their contact does not flicker.
    static constexpr float RestingDepth = 0.001f;

    Solver(float subStepSeconds, int iterations);

    /// What static shapes, and the far side of a tie that has only one body, belong to.
    btRigidBody& Ground() { return ground; }

    /// Changes the bodies' velocities so that they obey the contacts and the ties for one sub-step.
    void Solve(std::span<btCollisionObject*> bodies, const std::vector<Contact>& contacts,
               std::span<btTypedConstraint*> ties);

private:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** contacts,
                                          int contactCount, btTypedConstraint** ties, int tieCount,
                                          const btContactSolverInfo& solverInfo, btIDebugDraw* drawer) override;
    void convertContacts(btPersistentManifold** contacts, int contactCount,
                         const btContactSolverInfo& solverInfo) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int bodyCount,
                                           const btContactSolverInfo& solverInfo) override;

    void PrepareContact(const Contact& contact);
    void ReweighContacts(btConstraintArray& rows);
    void Resume(btSolverConstraint& row, float impulse);
    template <class Action>
    void ForEachTieRow(Action action);

    btContactSolverInfo info;
    btRigidBody ground{0, nullptr, nullptr};
    std::vector<btPersistentManifold*> manifolds;
    std::span<btTypedConstraint*> currentTies;
};

} // namespace Engine::Simulation
