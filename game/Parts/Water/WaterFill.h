#pragma once

#include "engine/core/scene/Component.h"

/// Keeps the look of a pool inside its tank while the pool itself sinks through the bottom. It stands on the bottom,
/// and stretches its mesh, which is one unit high, up to the surface.
class WaterFill : public Engine::Component {
public:
    static void Describe(Engine::Fields<WaterFill>& fields) { fields.Add("surface", &WaterFill::surface); }

private:
    void OnCreate() override { OnLateUpdate(); }
    void OnLateUpdate() override;

    Engine::Ref<Engine::SceneObject> surface; ///< Hidden too once the tank is dry.
};
