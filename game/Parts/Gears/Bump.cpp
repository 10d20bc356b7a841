/*
 * Joins a body to the hole by a joint that locks every motion but the turn about Y. The joint is
 * made on demand, before Hold is given the body.
 */
#include "game/Parts/Gears/Bump.h"

#include "engine/physics/Joints.h"

void Bump::Connect(Engine::Ref<Engine::RigidBody> body) {
    if (!joint) {
        joint = Owner().AddComponent<Engine::ConfigurableJoint>([](Engine::ConfigurableJoint& pivot) {
            using enum Engine::JointMotion;
            pivot.SetMotions(Locked, Locked, Locked);
            pivot.SetAngularMotions(Locked, Free, Locked);
        });
    }
    Hold(body);
}
