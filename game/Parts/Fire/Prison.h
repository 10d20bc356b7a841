#pragma once

#include "engine/core/scene/Component.h"

class PlayerCharactor;

/// The inside of a cage, as a trigger. Its prisoner is rescued when it comes off them.
class Prison : public Engine::Component {
private:
    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Ref<PlayerCharactor> prisoner;
};
