#include "game/Components.h"

void RegisterGameComponents([[maybe_unused]] Engine::ClassRegistry& registry) {}
