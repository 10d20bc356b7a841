/*
 * Tells people when they enter and leave the water, and pushes up those inside on each physics
 * step. The triggers keep targetList, which OnFixedUpdate reads; with useFloater off the list
 * stays empty, but drowning and the events still happen.
 */
#include "game/Parts/Water/WaterPoolModel.h"

#include "engine/physics/Physics.h"
#include "game/Parts/Characters/BaseCharactor.h"
#include "game/Parts/World.h"

namespace {

/// The share of a person's weight that the water carries.
constexpr float Buoyancy = 0.55f;

} // namespace

void WaterPoolModel::Describe(Engine::Fields<WaterPoolModel>& fields) {
    fields.Add("surface", &WaterPoolModel::surface).Add("useFloater", &WaterPoolModel::useFloater);
}

void WaterPoolModel::OnTriggerEnter(Engine::Collider& other) {
    const auto chara = other.GetComponent<BaseCharactor>();
    if (!chara) {
        return;
    }
    chara->BeDrowning();
    onEnterAction.Raise(*chara);
    const auto body = other.GetComponent<Engine::RigidBody>();
    // One entry per body, since a second one would double the lift.
    if (useFloater && body && std::ranges::find(targetList, body, &TargetInfo::rb) == targetList.end()) {
        targetList.push_back({body, chara});
    }
}

void WaterPoolModel::OnTriggerExit(Engine::Collider& other) {
    const auto chara = other.GetComponent<BaseCharactor>();
    if (!chara) {
        return;
    }
    chara->EmergeFromWater();
    onExitAction.Raise(*chara);
    std::erase_if(targetList, [chara](const TargetInfo& target) { return target.chara == chara; });
}

void WaterPoolModel::OnFixedUpdate() {
    const float g = std::abs(Engine::Physics::Gravity().z);
    for (const auto& [rb, chara] : targetList) {
        if (rb && chara) {
            // With g at 10, a MyWeight of 60 gets 330 upward, against a pull of 600 on that mass.
            rb->AddForce(World::Up * (g * Buoyancy * chara->MyWeight()));
        }
    }
}
