#pragma once

#include "engine/core/scene/Component.h"

/// Counts the arrival of each of its objects as a rescue, once and in any order.
class LotterySlot : public Engine::Component {
public:
    static void Describe(Engine::Fields<LotterySlot>& fields) { fields.Add("targeters", &LotterySlot::targeters); }

private:
    void OnCreate() override { ids = targeters; }
    void OnTriggerEnter(Engine::Collider& other) override;

    std::vector<Engine::Ref<Engine::SceneObject>> targeters;
    std::vector<Engine::Ref<Engine::SceneObject>> ids; ///< Those that have yet to come.
};
