/*
 * Adds the concrete water components to the registry in one call. BaseFloat is absent, being
 * abstract, and its field reaches the registered classes through the Include calls of Floater and
 * LifeBelt.
 */
#include "game/Parts/Water/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Water/Cork.h"
#include "game/Parts/Water/Floater.h"
#include "game/Parts/Water/InholeEffect.h"
#include "game/Parts/Water/LifeBelt.h"
#include "game/Parts/Water/PipeSucker.h"
#include "game/Parts/Water/SeaStage.h"
#include "game/Parts/Water/StickOwner.h"
#include "game/Parts/Water/WaterFill.h"
#include "game/Parts/Water/WaterPool.h"
#include "game/Parts/Water/WaterPoolModel.h"

void RegisterWaterComponents(Engine::ClassRegistry& registry) {
    registry.Add<Cork, Floater, InholeEffect, LifeBelt, PipeSucker, SeaStage, StickCork, StickOwner, WaterFill,
                 WaterPool, WaterPoolModel, WaterSucker>();
}
