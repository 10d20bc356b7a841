/*
 * Collides a sphere with another shape by looking up the nearest surface point instead of
 * searching for it step by step. An instance holds one manifold from its creation to its
 * destruction; each processing adds at most one point to it and then refreshes those it has. Which
 * of the two is the sphere is settled at creation, so later calls must pass them in the same
 * order.
 */
#include "engine/physics/simulation/SphereContact.h"

#include "engine/physics/simulation/Surface.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <new>

namespace Engine::Simulation {

// The dispatcher's pool holds algorithms of the sizes that Bullet knows of.
static_assert(sizeof(SphereContact) <= sizeof(btSphereBoxCollisionAlgorithm));

SphereContact::SphereContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                             const btCollisionObjectWrapper* second, bool isSwapped)
    : btActivatingCollisionAlgorithm(info, first, second), isSwapped(isSwapped) {
    const btCollisionObject* sphere = (isSwapped ? second : first)->getCollisionObject();
    const btCollisionObject* other = (isSwapped ? first : second)->getCollisionObject();
    // If the dispatcher rules the pair out, there is no manifold and processing does nothing.
    if (m_dispatcher->needsCollision(sphere, other)) {
        // Its first body is the sphere, so its normals point at the sphere.
        manifold = m_dispatcher->getNewManifold(sphere, other);
    }
}

SphereContact::~SphereContact() {
    if (manifold) {
        m_dispatcher->releaseManifold(manifold);
    }
}

void SphereContact::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                     const btDispatcherInfo& /*dispatchInfo*/, btManifoldResult* result) {
    if (!manifold) {
        return;
    }
    const btCollisionObjectWrapper& sphere = *(isSwapped ? second : first);
    const btCollisionObjectWrapper& other = *(isSwapped ? first : second);
    // The result writes its points into this manifold, and Space reads it back from the result
    // even when no point was added.
    result->setPersistentManifold(manifold);
    const btVector3& center = sphere.getWorldTransform().getOrigin();
    const auto nearest = NearestOnSurface(static_cast<const btConvexShape&>(*other.getCollisionShape()),
                                          other.getWorldTransform(), center);
    if (nearest) {
        // A centre 0.48 from the surface with a radius of 0.5 gives -0.02, an overlap of 0.02.
        const float radius = static_cast<const btSphereShape&>(*sphere.getCollisionShape()).getRadius();
        // Points further apart than the manifold keeps are left out by the result.
        result->addContactPoint(nearest->normal, nearest->point, nearest->distance - radius);
    }
    // This runs even if nothing was added, since points from earlier poses must be measured again
    // and dropped once the solids have parted.
    if (manifold->getNumContacts() > 0) {
        result->refreshContactPoints();
    }
}

void SphereContact::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold) {
        manifolds.push_back(manifold);
    }
}

btCollisionAlgorithm* SphereContact::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                          const btCollisionObjectWrapper* first,
                                                                          const btCollisionObjectWrapper* second) {
    // The memory comes from the dispatcher, so the object is built in place and has to go back
    // through the dispatcher, not through delete.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereContact));
    return new (memory) SphereContact(info, first, second, m_swapped);
}

} // namespace Engine::Simulation
