#pragma once

#include "engine/core/scene/Component.h"
#include "game/Parts/Interfaces.h"

/// A piece of rubble that stands firm until a bomb flings it out of the way.
class HugeRockFragment : public Engine::Component, public IPhysicsObject {
public:
    bool Explode(Engine::Vec3 bombPos) override;
};
