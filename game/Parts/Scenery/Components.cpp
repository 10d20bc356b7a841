/*
 * Makes the slab component known to the class registry handed in.
 */
#include "game/Parts/Scenery/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Scenery/Slab.h"

void RegisterSceneryComponents(Engine::ClassRegistry& registry) {
    registry.Add<Slab>();
}
