#pragma once

#include "engine/core/scene/Component.h"

namespace Zandrix::UI {

/// A spinner.
class RotationPanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<RotationPanel>& fields);

private:
    void OnUpdate() override;

    float speed = 360;    ///< Degrees a second, anticlockwise.
    float separated = 30; ///< It jumps by this many degrees; with 0 it turns smoothly.
};

} // namespace Zandrix::UI
