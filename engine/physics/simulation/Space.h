#pragma once

#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/SphereContact.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <vector>

namespace Engine::Simulation {

/// Two shapes that touch or nearly do. Valid until a shape moves.
struct Contact {
    using Key = std::pair<int, int>;

    Contact(Shape& first, Shape& second, btPersistentManifold* manifold)
        : first(&first), second(&second), manifold(manifold), key(std::minmax({first.Id(), second.Id()})) {}

    Shape* first;
    Shape* second;
    btPersistentManifold* manifold; ///< Null when either is a trigger; else its normals point at the first.
    Key key;                        ///< The shapes' ids, the lower first.
};

/// Finds which shapes touch.
class Space {
public:
    Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    btBroadphaseProxy& Insert(Solid& solid);
    void Move(btBroadphaseProxy& proxy, const Solid& solid);
    void Remove(btBroadphaseProxy& proxy);

    void BeginStep();
    /// Sorted by the shapes' ids. A trigger's overlap is listed only the first time that a step finds it.
    const std::vector<Contact>& FindContacts();

private:
    /// Leaves out the pairs that cannot move against each other.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void TestOverlap(btBroadphasePair& pair, Shape& first, Shape& second);
    void TestCollision(btBroadphasePair& pair, const Solid& first, const Solid& second);

    btDefaultCollisionConfiguration configuration;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereAgainstBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxAgainstSphere;
    SphereContact::CreateFunc sphereAgainstCylinder;
    SphereContact::CreateFunc cylinderAgainstSphere;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    std::vector<Contact> contacts;
    int step = 0;
};

} // namespace Engine::Simulation
