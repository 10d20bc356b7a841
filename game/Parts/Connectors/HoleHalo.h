#pragma once

#include "engine/core/scene/Component.h"

/// Shows its renderer while the hole on its parent can take a plug.
class HoleHalo : public Engine::Component {
private:
    void OnLateUpdate() override;
};
