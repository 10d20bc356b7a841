#pragma once

#include "engine/core/scene/Component.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// A component that paints flat on the screen while it is active and enabled, as a canvas does.
///
/// Cameras and screen layers are drawn in one sequence, by rising depth: a layer can lie behind what one camera sees
/// and in front of what another does. At equal depth cameras come first, and then the older component.
class ScreenLayer : public Component {
public:
    virtual float Depth() const = 0;
    /// Called only in frames that are drawn. It must not change the scene.
    virtual void Paint(DrawList& list) = 0;

    void OnJoinWorld() override;
    void OnLeaveWorld() override;
};

} // namespace Engine
