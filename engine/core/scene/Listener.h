#pragma once

#include "engine/core/scene/Component.h"

namespace Engine {

/// A call bound in data to an action that a component lists with `Fields::Action`: "GameManager:Retry" names the
/// object, as a reference does, and then the action.
class Listener {
public:
    /// Does nothing once the target is gone.
    void Invoke() const;

    void Read(const Reader& reader);
    void Repoint(const Copies& copies);

private:
    Ref<Component> target;
    const ClassInfo::Action* action = nullptr;
};

} // namespace Engine
