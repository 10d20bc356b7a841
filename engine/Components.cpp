#include "engine/Components.h"

namespace Engine {

void RegisterComponents([[maybe_unused]] ClassRegistry& registry) {}

} // namespace Engine
