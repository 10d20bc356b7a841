#pragma once

#include "engine/core/scene/Component.h"

/// Ends the game when a deadly weight reaches it before the stage is cleared.
class FailedTrigger : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};
