#pragma once

#include "engine/core/scene/Component.h"

namespace Engine {

/// How a scene is lit. The defaults are the game's look.
struct Lighting {
    static void Describe(Fields<Lighting>& fields);

    Color color{0.39f, 0.37f, 0.29f};  ///< What the direct light adds to a surface that faces it.
    Color sky{0.78f, 0.80f, 0.86f};    ///< The light all around, on what faces the top of the screen.
    Color ground{0.55f, 0.56f, 0.64f}; ///< The same on what faces its bottom.
    float shadowStrength = 0.65f;      ///< How much of the direct light a shadow takes; 0 for no shadows.
    float shadowSoftness = 0.16f;      ///< The width of a shadow's edge, in world units.
};

/// Sunlight along its object's forward axis. The oldest active and enabled one lights the scene; with none, each
/// camera has the default lighting over its left shoulder.
class Light : public Component, public Lighting {
public:
    static void Describe(Fields<Light>& fields) { fields.Include<Lighting>(); }

    void OnJoinWorld() override;
    void OnLeaveWorld() override;
};

} // namespace Engine
