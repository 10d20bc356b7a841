#include "framework/Components.h"

namespace Velmora {

void RegisterComponents([[maybe_unused]] Engine::ClassRegistry& registry) {}

} // namespace Velmora
