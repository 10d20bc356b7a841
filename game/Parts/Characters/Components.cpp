/*
 * Registers the character components in a single call. `BaseCharactor` is not among them: its
 * constructor is protected, so it serves as a base and is not created by itself.
 */
#include "game/Parts/Characters/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Characters/Billboard.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/Parts/Characters/Helmet.h"
#include "game/Parts/Characters/HumanPoint.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Characters/PositionTracker.h"
#include "game/Parts/Characters/SpeechBalloon.h"

void RegisterCharacterComponents(Engine::ClassRegistry& registry) {
    registry.Add<Billboard, CharactorModel, Helmet, HumanPoint, PlayerCharactor, PositionTracker, SpeechBalloon>();
}
