#include "game/Parts/Characters/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/Parts/Characters/Helmet.h"
#include "game/Parts/Characters/HumanPoint.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Characters/PositionTracker.h"

void RegisterCharacterComponents(Engine::ClassRegistry& registry) {
    registry.Add<CharactorModel, Helmet, HumanPoint, PlayerCharactor, PositionTracker>();
}
