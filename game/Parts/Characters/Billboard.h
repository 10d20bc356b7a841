#pragma once

#include "engine/core/scene/Component.h"

/// Keeps its object square to the stage, and so facing the camera, however the character that carries it turns.
class Billboard : public Engine::Component {
private:
    void OnLateUpdate() override { Owner().SetRotation(Engine::NoRotation); }
};
