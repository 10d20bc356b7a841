#pragma once

#include "game/Parts/Treasure/ChestBox.h"

/// The trigger inside a cage. A chest that comes out of it opens, which counts as a rescue.
class ChestBoxPrison : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Ref<ChestBox> target; ///< The last chest that came or went.
};
