#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>
#include <span>

namespace Engine::Simulation {

/// How much the speed along a row changes for each unit of impulse on `body`, frozen axes taken into account.
float Mobility(const btRigidBody& body, const btVector3& linear, const btVector3& angular);

/// A constraint between two bodies whose rows are written afresh in each sub-step. Unlike Bullet's own it remembers
/// what each row pulled last time and starts from there, which is what lets light links carry a heavy rock.
class Tie : public btTypedConstraint {
public:
    static constexpr int SlotCount = 6;

    /// Asks that `linear·(vA - vB) + angularA·wA - angularB·wB` be `speed`.
    struct Row {
        int slot = 0; ///< Under which its impulse is remembered.
        btVector3 linear{0, 0, 0};
        btVector3 angularA{0, 0, 0};
        btVector3 angularB{0, 0, 0};
        float speed = 0;
        float leastImpulse = -SIMD_INFINITY;
        float mostImpulse = SIMD_INFINITY;
        /// By how much the speed may fall short for each unit of impulse: in itself, and as a share of the mobility.
        float softness = 0;
        float give = 0;
        float mobility = 0; ///< Filled in by `Add`.
    };

    Tie(btRigidBody& a, btRigidBody& b) : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b) {}

    /// Drops the rows; a slot that had none forgets its impulse.
    void Clear();
    /// A row along which neither body can move is left out.
    void Add(Row row);

    std::span<const Row> Rows() const { return {rows.data(), rowCount}; }
    float& ImpulseOf(const Row& row) { return impulses[static_cast<std::size_t>(row.slot)]; }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int /*name*/, btScalar /*value*/, int /*axis*/) override {}
    btScalar getParam(int /*name*/, int /*axis*/) const override { return 0; }

private:
    std::array<Row, SlotCount> rows;
    std::size_t rowCount = 0;
    std::array<float, SlotCount> impulses{};
};

} // namespace Engine::Simulation
