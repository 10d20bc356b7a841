/*
 * Adds the actor skeleton's component classes, and the observer that feeds touches to an actor, to
 * the class registry.
 */
#include "framework/Actor/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Actor/Actor.h"
#include "framework/Actor/PlayerOperationObserver.h"

namespace Velmora {

void RegisterActorComponents(Engine::ClassRegistry& registry) {
    registry.Add<ActorEffect, ActorModel, ActorMover, ActorProvider, ActorState, PlayerOperationObserver>();
}

} // namespace Velmora
