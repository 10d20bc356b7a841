/*
 * Registers the enemies' component types, both the spies and the points that spawn them, with the
 * class registry.
 */
#include "game/Parts/Enemies/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Enemies/LaserSight.h"
#include "game/Parts/Enemies/SpyPoint.h"
#include "game/Parts/Enemies/WalkingSpy.h"

void RegisterEnemyComponents(Engine::ClassRegistry& registry) {
    registry.Add<LaserSight, Sniper, SniperPoint, Spy, SpyPoint, StrengthSpyPoint, WalkingSpy, WalkingSpyPoint>();
}
