#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace Engine::Simulation {

/// The contact of a sphere with a shape whose nearest surface point is known directly (see `NearestOnSurface`).
/// Chain links run round pulleys and drums all the time, and Bullet's general search for those is slow.
class SphereContact : public btActivatingCollisionAlgorithm {
public:
    /// `isSwapped` when the sphere comes second.
    SphereContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                  const btCollisionObjectWrapper* second, bool isSwapped);
    SphereContact(const SphereContact&) = delete;
    SphereContact& operator=(const SphereContact&) = delete;
    ~SphereContact() override;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* /*first*/, btCollisionObject* /*second*/,
                                   const btDispatcherInfo& /*dispatchInfo*/, btManifoldResult* /*result*/) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;
    };

private:
    btPersistentManifold* manifold = nullptr;
    bool isSwapped;
};

} // namespace Engine::Simulation
