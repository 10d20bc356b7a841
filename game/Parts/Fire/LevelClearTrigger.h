#pragma once

#include "engine/core/scene/Component.h"

/// Counts the arrival of one object as a rescue, once.
class LevelClearTrigger : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelClearTrigger>& fields) {
        fields.Add("target", &LevelClearTrigger::target);
    }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::SceneObject> target; ///< The object of the collider that must come.
};
