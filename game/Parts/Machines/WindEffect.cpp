#include "game/Parts/Machines/WindEffect.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/Parts/Interfaces.h"

using Engine::RigidBody;

void WindEffect::Describe(Engine::Fields<WindEffect>& fields) {
    fields.Add("windPower", &WindEffect::windPower)
        .Add("isActive", &WindEffect::isActive)
        .Add("delyTime", &WindEffect::delyTime);
}

void WindEffect::OnCreate() {
    SetBlowing(isActive);
}

void WindEffect::Active() {
    SetBlowing(true);
}

void WindEffect::FinishGimmick() {
    SetBlowing(false);
    // A trigger that is off reports no exits. Whatever is still inside enters again when it comes back on.
    targetList.clear();
}

void WindEffect::SetBlowing(bool blowing) {
    isActive = blowing;
    GetComponent<Engine::Collider>()->SetEnabled(blowing);
}

void WindEffect::OnTriggerEnter(Engine::Collider& other) {
    const auto body = other.GetComponent<RigidBody>();
    if (body && other.GetComponent<IPhysicsObject>() && std::ranges::count(targetList, body) == 0) {
        targetList.push_back(body);
    }
}

void WindEffect::OnTriggerExit(Engine::Collider& other) {
    std::erase(targetList, other.GetComponent<RigidBody>());
}

void WindEffect::OnFixedUpdate() {
    if (!isActive) {
        return;
    }
    // A ball that goes back to its pool leaves without an exit.
    std::erase_if(targetList, [](const auto& body) { return !body || !body->Owner().IsActive(); });
    if (timer < delyTime) {
        timer += Engine::Time::FixedDelta;
        return;
    }
    const Engine::Vec3 force = Owner().Right() * (static_cast<float>(windPower) * Engine::Time::FixedDelta);
    for (const auto& body : targetList) {
        body->AddForce(force);
    }
}
