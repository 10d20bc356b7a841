/*
 * Adds the object putter and its pool component to the registry that the caller passes in.
 */
#include "framework/Spawner/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Spawner/ObjectPutter.h"
#include "framework/Spawner/Spawner.h"

namespace Velmora {

void RegisterSpawnerComponents(Engine::ClassRegistry& registry) {
    registry.Add<ObjectPutter, Spawner>();
}

} // namespace Velmora
