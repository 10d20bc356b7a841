#pragma once

#include "engine/core/scene/Component.h"

namespace Velmora {

/// Marks the game's canvas, on which the screen fade puts its cover.
class VelmoraCanvas : public Engine::Component {};

} // namespace Velmora
