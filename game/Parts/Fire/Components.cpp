/*
 * Makes the fire, bomb and trigger components known to the class registry in a single call.
 */
#include "game/Parts/Fire/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Fire/Bomb.h"
#include "game/Parts/Fire/BombModel.h"
#include "game/Parts/Fire/FireBall.h"
#include "game/Parts/Fire/FirePoint.h"
#include "game/Parts/Fire/HugeRockFragment.h"
#include "game/Parts/Fire/LevelClearTrigger.h"
#include "game/Parts/Fire/NeedleArea.h"
#include "game/Parts/Fire/Prison.h"

void RegisterFireComponents(Engine::ClassRegistry& registry) {
    // WaterBall has no include of its own, since FirePoint.h declares it beside FirePoint.
    registry.Add<Bomb, BombModel, FireBall, FirePoint, HugeRockFragment, LevelClearTrigger, NeedleArea, Prison,
                 WaterBall>();
}
