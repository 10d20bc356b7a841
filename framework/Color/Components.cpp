/*
 * Adds the two components that hold colour schemes to the class registry in one call.
 */
#include "framework/Color/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Color/ColorManager.h"
#include "framework/Color/EnvironmentManager.h"

namespace Velmora {

void RegisterColorComponents(Engine::ClassRegistry& registry) {
    registry.Add<ColorManager, EnvironmentManager>();
}

} // namespace Velmora
