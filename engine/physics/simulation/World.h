#pragma once

#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

class btCollisionObject;
class btTypedConstraint;

namespace Engine {
class Collider;
class Joint;
class RigidBody;
} // namespace Engine

namespace Engine::Simulation {

class Body;
class Link;
class Shape;
class Solver;
class Space;
class Touches;

/// All that physics knows of the current app's scene, and its step. Nothing in it is ordered by address, so a run
/// repeats to the bit. No body sleeps.
class World : public System {
public:
    /// Throws `DataError` when the settings are wrong.
    World();
    ~World() override;

    static World& Instance();

    const PhysicsSettings& Settings() const { return *settings; }
    /// Real time spent so far in finding contacts, solving and moving the bodies; for benchmarks.
    std::chrono::steady_clock::duration TimeInBullet() const { return timeInBullet; }

    void Add(RigidBody& body);
    void Add(Collider& collider);
    void Add(Joint& joint);
    void Remove(RigidBody& body);
    void Remove(Collider& collider);
    void Remove(Joint& joint);
    /// Something has a new parent, and so perhaps a new body.
    void MarkRearranged() { isRearranged = true; }

    /// The shapes, brought up to date with the scene, in the order of their ids.
    const std::vector<std::shared_ptr<Shape>>& CurrentShapes();

    void Run(Phase phase) override;

private:
    Body* BodyAbove(const SceneObject& object) const;
    void Rearrange();
    void ReadScene();
    void HoldOrLetGo(Link& link);
    void SubStep();
    /// For how much of the sub-step the body can go on without passing through something.
    float FreeTime(Body& body) const;

    std::shared_ptr<const PhysicsSettings> settings;
    float subStepSeconds;
    std::unique_ptr<Space> space;
    std::unique_ptr<Solver> solver;
    std::unique_ptr<Touches> touches;

    std::vector<std::unique_ptr<Body>> bodies; ///< Parents before their children.
    std::unordered_map<const SceneObject*, Body*> bodyByObject;
    std::vector<std::shared_ptr<Shape>> shapes; ///< Shared only so that touches can tell when one is gone.
    std::vector<std::unique_ptr<Link>> links;
    int lastShapeId = 0;
    bool isRearranged = false;

    // What the solver is handed; kept for their memory.
    std::vector<btCollisionObject*> motions;
    std::vector<btTypedConstraint*> ties;

    std::chrono::steady_clock::duration timeInBullet{};
};

} // namespace Engine::Simulation
