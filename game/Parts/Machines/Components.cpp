#include "game/Parts/Machines/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Machines/WorkingObserver.h"

void RegisterMachineComponents(Engine::ClassRegistry& registry) {
    registry.Add<WorkingObserver>();
}
