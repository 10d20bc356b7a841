/*
 * Hands a constraint's rows to Bullet's solver. In each sub-step the rows are cleared and added
 * afresh, then Bullet asks for their number in `getInfo1` and their contents in `getInfo2`. The
 * impulses outlive the rows, each under its slot.
 */
#include "engine/physics/simulation/Tie.h"

#include <algorithm>

namespace Engine::Simulation {

namespace {

/// A row with less than this share of the bodies' full mobility is frozen but for rounding.
constexpr float FrozenShare = 1e-5f;

void Store(const btVector3& vector, btScalar* destination) {
    std::copy_n(vector.m_floats, 3, destination);
}

} // namespace

float Mobility(const btRigidBody& body, const btVector3& linear, const btVector3& angular) {
    // Bodies have the same inertia about every axis.
    return body.getInvMass() * linear.dot(linear * body.getLinearFactor()) +
           body.getInvInertiaDiagLocal().x() * angular.dot(angular * body.getAngularFactor());
}

void Tie::Clear() {
    std::array<float, SlotCount> kept{};
    for (const Row& row : Rows()) {
        kept[static_cast<std::size_t>(row.slot)] = ImpulseOf(row);
    }
    impulses = kept;
    rowCount = 0;
}

void Tie::Add(Row row) {
    row.mobility = Mobility(m_rbA, row.linear, row.angularA) + Mobility(m_rbB, row.linear, row.angularB);
    // With two immovable bodies both sides are 0, and the strict comparison leaves the row out. At
    // most `SlotCount` rows fit between two calls of `Clear`.
    if (row.mobility > FrozenShare * (m_rbA.getInvMass() + m_rbB.getInvMass())) {
        rows[rowCount++] = row;
    }
}

void Tie::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = static_cast<int>(rowCount);
    info->nub = 0;
}

void Tie::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const Row& row : Rows()) {
        Store(row.linear, info->m_J1linearAxis + at);
        Store(-row.linear, info->m_J2linearAxis + at);
        Store(row.angularA, info->m_J1angularAxis + at);
        // Bullet adds up all four products, so B's axes go in negated to give the difference that
        // `Row` describes.
        Store(-row.angularB, info->m_J2angularAxis + at);
        info->m_constraintError[at] = row.speed;
        info->m_lowerLimit[at] = row.leastImpulse;
        info->m_upperLimit[at] = row.mostImpulse;
        // Bullet's rows lie `rowskip` floats apart in its own memory.
        at += info->rowskip;
    }
}

} // namespace Engine::Simulation
