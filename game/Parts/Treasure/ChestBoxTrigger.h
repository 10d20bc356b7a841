#pragma once

#include "game/Parts/Treasure/ChestBox.h"

/// The spot beside a chest. The first person to get there opens it, is rescued and dances.
class ChestBoxTrigger : public Engine::Component {
public:
    static void Describe(Engine::Fields<ChestBoxTrigger>& fields) {
        fields.Add("targetBox", &ChestBoxTrigger::targetBox);
    }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<ChestBox> targetBox;
};
