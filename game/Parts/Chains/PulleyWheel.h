#pragma once

#include "engine/core/scene/Component.h"

/// Turns its object, which is only for show, with the chain that runs over it.
class PulleyWheel : public Engine::Component {
public:
    static void Describe(Engine::Fields<PulleyWheel>& fields) { fields.Add("radius", &PulleyWheel::radius); }

private:
    void OnUpdate() override;

    float radius = 0.3f; ///< Links that reach inside it drive the wheel.
};
