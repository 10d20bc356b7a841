#pragma once

#include "engine/physics/Joints.h"

#include <vector>

/// The two scenes that ask the most of a chain, for tests and benchmarks. A rig builds itself in the current app.
class ChainRig {
public:
    static constexpr float LinkSpacing = 0.15f;
    static constexpr int LinkCount = 33;
    static constexpr float LinkMass = 0.3f;

    /// The gaps that have opened in its joints, as a percentage of the chain's length.
    float StretchPercent() const;

protected:
    /// A body that moves in the play plane.
    static Engine::RigidBody& AddBody(std::string_view name, Engine::Vec3 position, float mass);
    /// Lays the links along `path`, whose first point is tied to `head`, and puts `tail` where they end.
    void Lay(Engine::RigidBody& head, const std::vector<Engine::Vec3>& path, Engine::RigidBody& tail, float linkMass);

private:
    void Pin(Engine::RigidBody& body, Engine::Vec3 point, Engine::RigidBody& next);

    std::vector<Engine::Ref<Engine::Joint>> joints;
};

/// A hinged wheel winds the chain in over a peg, and a rock of mass 40 hangs from its other end.
class LiftingRig : public ChainRig {
public:
    static constexpr float WheelRadius = 0.5f;
    static constexpr float WheelSpeed = 1;

    explicit LiftingRig(float linkMass = LinkMass);

    /// To be called once in each frame.
    void Drive();

    Engine::RigidBody& wheel;
    Engine::RigidBody& rock;
};

/// One end of the chain is fixed at the origin, and a plug at the other is dragged as fast as a finger can.
class YankedRig : public ChainRig {
public:
    static constexpr float DragSpeed = 9.2f;

    explicit YankedRig(float linkMass = LinkMass);

    /// To be called once in each frame. The finger jumps to another side, out of the chain's reach, every second.
    void Drive();

    Engine::RigidBody& plug;

private:
    int frame = 0;
    Engine::Vec3 finger{0};
};
