/*
 * Adds the component classes for rocks, their holes, weights and triggers to the engine's class
 * registry in one call. A new class of this group needs its own entry in the list.
 */
#include "game/Parts/Rocks/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Rocks/Cup.h"
#include "game/Parts/Rocks/FailedTrigger.h"
#include "game/Parts/Rocks/GoalConnectPoint.h"
#include "game/Parts/Rocks/PinConnectPoint.h"
#include "game/Parts/Rocks/Rock.h"
#include "game/Parts/Rocks/Weight.h"

void RegisterRockComponents(Engine::ClassRegistry& registry) {
    registry.Add<Cup, DetachableGoalConnectPoint, FailedTrigger, GoalConnectPoint, PinConnectPoint, Rock, RockArm,
                 RockModel, RockRing, Weight>();
}
