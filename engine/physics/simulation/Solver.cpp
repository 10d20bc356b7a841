#include "engine/physics/simulation/Solver.h"

#include "engine/physics/simulation/Body.h"

#include <algorithm>
#include <cmath>

namespace Engine::Simulation {

namespace {

/// The share of an overlap that is undone in each sub-step, and the speed that this never exceeds.
constexpr float OverlapRecovery = 0.03f;
constexpr float MaxSeparationSpeed = 3;
/// Solids that overlap by more are moved apart without being given that speed, so they do not jump.
constexpr float DeepOverlap = 0.02f;
/// A contact with less than this share of its bodies' mobility runs along frozen axes.
constexpr float FrozenShare = 1e-4f;
/// Anything slower does not bounce.
constexpr float LeastBounceSpeed = 1;

void Reweigh(btSolverConstraint& row, float mobility, float softness) {
    const float weight = 1 / (mobility + softness);
    const float change = row.m_jacDiagABInv > 0 ? weight / row.m_jacDiagABInv : 0;
    row.m_rhs *= change;
    row.m_rhsPenetration *= change;
    row.m_jacDiagABInv = weight;
    row.m_cfm = softness * weight;
}

bool StaysInPlane(const Shape& shape) {
    return !shape.MyBody() || !shape.MyBody()->IsDynamic() || shape.MyBody()->Motion().getLinearFactor().y() == 0;
}

/// Friction acts along one direction. For solids at rest Bullet might choose the frozen one, and let them creep.
void RubInPlane(btManifoldPoint& point) {
    const btVector3 tangent = point.m_normalWorldOnB.cross({0, 1, 0});
    if (!tangent.fuzzyZero()) {
        point.m_lateralFrictionDir1 = tangent.normalized();
        point.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
    }
}

void Mute(btSolverConstraint& row) {
    row.m_rhs = row.m_rhsPenetration = row.m_jacDiagABInv = 0;
    row.m_cfm = 1;
}

} // namespace

Solver::Solver(float subStepSeconds, int iterations) {
    info.m_timeStep = subStepSeconds;
    info.m_numIterations = iterations;
    info.m_linearSlop = RestingDepth;
    info.m_splitImpulsePenetrationThreshold = -DeepOverlap;
    info.m_splitImpulseTurnErp = 1;
    info.m_restitutionVelocityThreshold = LeastBounceSpeed;
    info.m_solverMode |= SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
}

void Solver::Solve(std::span<btCollisionObject*> bodies, const std::vector<Contact>& contacts,
                   std::span<btTypedConstraint*> ties) {
    manifolds.clear();
    for (const Contact& contact : contacts) {
        if (contact.manifold) {
            PrepareContact(contact);
        }
    }
    currentTies = ties;
    solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(), static_cast<int>(manifolds.size()),
               ties.data(), static_cast<int>(ties.size()), info, nullptr, nullptr);
    for (const Contact& contact : contacts) {
        if (contact.manifold) {
            contact.manifold->setBodies(&contact.first->MySolid().Object(), &contact.second->MySolid().Object());
        }
    }
}

void Solver::PrepareContact(const Contact& contact) {
    // The manifold was made for the two shapes; for the time of the solving it belongs to their bodies.
    const auto bodyOf = [this](const Shape& shape) { return shape.MyBody() ? &shape.MyBody()->Motion() : &ground; };
    btPersistentManifold& manifold = *contact.manifold;
    manifold.setBodies(bodyOf(*contact.first), bodyOf(*contact.second));
    manifolds.push_back(&manifold);

    const Collider& first = contact.first->Source();
    const Collider& second = contact.second->Source();
    const float friction = std::sqrt(first.Friction() * second.Friction());
    const float bounce = std::max(first.Bounce(), second.Bounce());
    const bool isPlanar = StaysInPlane(*contact.first) && StaysInPlane(*contact.second);
    // Solids are braked just before they touch, which would leave nothing to bounce with.
    manifold.setContactProcessingThreshold(bounce > 0 ? -RestingDepth : Solid::ContactRange);
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& point = manifold.getContactPoint(index);
        const float depth = std::max(-point.getDistance(), RestingDepth);
        point.m_combinedFriction = friction;
        point.m_combinedRestitution = bounce;
        point.m_contactPointFlags = BT_CONTACT_FLAG_HAS_CONTACT_ERP;
        if (isPlanar) {
            RubInPlane(point);
        }
        point.m_contactERP = std::min(OverlapRecovery, MaxSeparationSpeed * info.m_timeStep / depth);
        if (point.getDistance() > manifold.getContactProcessingThreshold()) {
            point.m_appliedImpulse = 0;
        } else if (bounce > 0 && point.m_appliedImpulse == 0) {
            point.m_contactERP = 0; // The bounce alone undoes the overlap; both together would gain energy.
        }
    }
}

/// Bullet lists the rows of the ties in the order in which they were given.
template <class Action>
void Solver::ForEachTieRow(Action action) {
    int index = 0;
    for (btTypedConstraint* constraint : currentTies) {
        auto& tie = static_cast<Tie&>(*constraint);
        for (const Tie::Row& row : tie.Rows()) {
            action(m_tmpSolverNonContactConstraintPool[index++], row, tie.ImpulseOf(row));
        }
    }
}

btScalar Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                              btPersistentManifold** contacts, int contactCount,
                                              btTypedConstraint** ties, int tieCount,
                                              const btContactSolverInfo& solverInfo, btIDebugDraw* drawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, bodyCount, contacts, contactCount, ties, tieCount, solverInfo, drawer);
    ReweighContacts(m_tmpSolverContactConstraintPool);
    ReweighContacts(m_tmpSolverContactFrictionConstraintPool);
    ForEachTieRow([this](btSolverConstraint& solved, const Tie::Row& row, float impulse) {
        Reweigh(solved, row.mobility, row.softness + row.give * row.mobility);
        Resume(solved, std::clamp(impulse, row.leastImpulse, row.mostImpulse));
    });
    return result;
}

void Solver::convertContacts(btPersistentManifold** contacts, int contactCount, const btContactSolverInfo& solverInfo) {
    // Bullet takes a body that can only spin for a static one, and would let two gears pass through each other.
    const auto setInverseMasses = [this](bool withFrozenAxes) {
        for (int index = 0; index < m_tmpSolverBodyPool.size(); ++index) {
            if (btSolverBody& body = m_tmpSolverBodyPool[index]; body.m_originalBody) {
                const btVector3 axes = withFrozenAxes ? body.m_linearFactor : btVector3(1, 1, 1);
                body.internalSetInvMass(axes * body.m_originalBody->getInvMass());
            }
        }
    };
    setInverseMasses(false);
    btSequentialImpulseConstraintSolver::convertContacts(contacts, contactCount, solverInfo);
    setInverseMasses(true);
}

btScalar Solver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int bodyCount,
                                               const btContactSolverInfo& solverInfo) {
    ForEachTieRow([](const btSolverConstraint& solved, const Tie::Row& /*row*/, float& impulse) {
        impulse = solved.m_appliedImpulse;
    });
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, bodyCount, solverInfo);
}

void Solver::ReweighContacts(btConstraintArray& rows) {
    for (int index = 0; index < rows.size(); ++index) {
        btSolverConstraint& row = rows[index];
        const btRigidBody* a = m_tmpSolverBodyPool[row.m_solverBodyIdA].m_originalBody;
        const btRigidBody* b = m_tmpSolverBodyPool[row.m_solverBodyIdB].m_originalBody;
        const float mobility = (a ? Mobility(*a, row.m_contactNormal1, row.m_relpos1CrossNormal) : 0) +
                               (b ? Mobility(*b, row.m_contactNormal2, row.m_relpos2CrossNormal) : 0);
        if (mobility * row.m_jacDiagABInv > FrozenShare) {
            Reweigh(row, mobility, 0);
        } else {
            Mute(row);
        }
    }
}

void Solver::Resume(btSolverConstraint& row, float impulse) {
    btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
    btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
    row.m_appliedImpulse = impulse;
    a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
    b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
}

} // namespace Engine::Simulation
