/*
 * Adds the physics components to a class registry: the rigid body, the colliders and the joints.
 */
#include "engine/physics/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

void RegisterPhysicsComponents(ClassRegistry& registry) {
    registry.Add<RigidBody>();
    // Only concrete shapes are listed; Collider and AxialCollider are abstract and cannot be
    // created.
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, MeshCollider>();
    registry.Add<FixedJoint, HingeJoint, SpringJoint, ConfigurableJoint>();
}

} // namespace Engine
