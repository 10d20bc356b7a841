#pragma once

#include "engine/core/scene/Component.h"

/// Cuts a chain that it touches.
class Cutter : public Engine::Component {
private:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};
