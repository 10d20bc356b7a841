#pragma once

#include "engine/core/scene/Component.h"

/// Bobs its object, such as a cry for help.
class HelpImage : public Engine::Component {
private:
    void OnStart() override { StartRoutine(Bob()); }
    Engine::Routine Bob();
};
