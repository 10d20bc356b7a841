#pragma once

#include "engine/core/scene/Component.h"

/// A trigger that puts fire balls out.
class SmallPool : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};
