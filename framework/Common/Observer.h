#pragma once

#include "engine/core/scene/Component.h"

#include <string_view>

namespace Velmora {

/// Something that is told of a change: just that, where in the world it happened, or also what to say about it.
class Observer : public Engine::Component {
public:
    virtual void Notify() {}
    virtual void Notify(Engine::Vec3 /*worldPosition*/) {}
    virtual void Notify(Engine::Vec3 /*worldPosition*/, std::string_view /*message*/) {}
};

} // namespace Velmora
