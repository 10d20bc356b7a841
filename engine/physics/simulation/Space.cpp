/*
 * Keeps a box for each inserted shape in Bullet's broadphase and turns the pairs found there into
 * a sorted list of contacts. Move keeps the boxes up to date, BeginStep lets triggers be listed
 * anew, and FindContacts may then run several times within the step, refilling the same list.
 * Triggers yield a bare overlap, while other pairs go through a collision algorithm that stays
 * with the pair between searches, along with its contact points.
 */
#include "engine/physics/simulation/Space.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>

namespace Engine::Simulation {

namespace {

btDefaultCollisionConstructionInfo PoolSizes() {
    constexpr int PooledPairs = 512; // Any more come from the heap.
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return sizes;
}

Shape& ShapeOf(const btBroadphaseProxy* proxy) {
    // The client object is the user pointer that Insert passed on, so a solid's object must point
    // to its Shape before it is inserted.
    return *static_cast<Shape*>(proxy->m_clientObject);
}

} // namespace

Space::Space() : configuration(PoolSizes()) {
    // One contact range for all, whatever their size.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    // The dispatcher looks functions up by the two types in their order, so both orders are
    // registered, and the swapped function knows that the sphere comes second.
    boxAgainstSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAgainstBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxAgainstSphere);
    cylinderAgainstSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &sphereAgainstCylinder);
    dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &cylinderAgainstSphere);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

btBroadphaseProxy& Space::Insert(Solid& solid) {
    return *broadphase.createProxy(solid.Low(), solid.High(), solid.Convex().getShapeType(),
                                   solid.Object().getUserPointer(), btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter, &dispatcher);
}

void Space::Move(btBroadphaseProxy& proxy, const Solid& solid) {
    broadphase.setAabb(&proxy, solid.Low(), solid.High(), &dispatcher);
}

void Space::Remove(btBroadphaseProxy& proxy) {
    broadphase.destroyProxy(&proxy, &dispatcher);
}

void Space::BeginStep() {
    // A new pair is marked 0, so the count has to be past that before the first search, or the
    // pair's overlap would pass for one already listed.
    ++step;
    // New pairs are found as the shapes move; this drops old ones.
    broadphase.calculateOverlappingPairs(&dispatcher);
}

const std::vector<Contact>& Space::FindContacts() {
    contacts.clear();
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int index = 0; index < pairs.size(); ++index) {
        btBroadphasePair& pair = pairs[index];
        Shape& first = ShapeOf(pair.m_pProxy0);
        Shape& second = ShapeOf(pair.m_pProxy1);
        if (!first.Meets(second)) {
            continue;
        }
        if (first.IsTrigger() || second.IsTrigger()) {
            TestOverlap(pair, first, second);
        } else if (first.MySolid().IsNear(second.MySolid()) && first.CollidesWith(second)) {
            TestCollision(pair, first.MySolid(), second.MySolid());
        } else if (pair.m_algorithm) {
            // This frees the algorithm with its manifold, so old contact points do not return when
            // the two meet again.
            broadphase.getOverlappingPairCache()->cleanOverlappingPair(pair, &dispatcher);
        }
    }
    std::ranges::sort(contacts, {}, &Contact::key);
    return contacts;
}

bool Space::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Shapes of one body are left out, and so are two shapes without a body.
    return ShapeOf(first).MyBody() != ShapeOf(second).MyBody();
}

void Space::TestOverlap(btBroadphasePair& pair, Shape& first, Shape& second) {
    int& lastFoundStep = pair.m_internalTmpValue;
    // The mark is set only on an overlap, so a pair that is still apart in one search can be
    // listed by a later one in the same step.
    if (lastFoundStep != step && first.MySolid().Overlaps(second.MySolid())) {
        lastFoundStep = step;
        contacts.emplace_back(first, second, nullptr);
    }
}

void Space::TestCollision(btBroadphasePair& pair, const Solid& first, const Solid& second) {
    const btCollisionObjectWrapper firstWrapped = first.Wrapped();
    const btCollisionObjectWrapper secondWrapped = second.Wrapped();
    if (!pair.m_algorithm) {
        pair.m_algorithm =
            dispatcher.findAlgorithm(&firstWrapped, &secondWrapped, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&firstWrapped, &secondWrapped);
    pair.m_algorithm->processCollision(&firstWrapped, &secondWrapped, btDispatcherInfo(), &result);
    btPersistentManifold* manifold = result.getPersistentManifold();
    if (manifold->getNumContacts() > 0) {
        // The algorithm may hold the pair the other way round, as SphereContact does to put its
        // sphere first, so the shapes come from the manifold to match its normals.
        contacts.emplace_back(Shape::Of(*manifold->getBody0()), Shape::Of(*manifold->getBody1()), manifold);
    }
}

} // namespace Engine::Simulation
