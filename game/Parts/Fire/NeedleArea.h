#pragma once

#include "engine/core/scene/Component.h"

/// A trigger that stings characters and bursts balloons.
class NeedleArea : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};
