/*
 * Registers the chest, coin, peg and pinata components in one call, together with the managers
 * that pay for coins and pegs.
 */
#include "game/Parts/Treasure/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Treasure/ChestBoxPrison.h"
#include "game/Parts/Treasure/ChestBoxTrigger.h"
#include "game/Parts/Treasure/Coin.h"
#include "game/Parts/Treasure/Peg.h"
#include "game/Parts/Treasure/Pinata.h"

void RegisterTreasureComponents(Engine::ClassRegistry& registry) {
    registry.Add<ChestBox, ChestBoxPrison, ChestBoxTrigger, Coin, CoinEffect, CoinOwner, Peg, PegManager, Pinata>();
}
