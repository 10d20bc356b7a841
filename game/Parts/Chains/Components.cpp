/*
 * Registers the component classes of the chains in a single call. A new component joins them with
 * its include above the function and its name in the list of template arguments.
 */
#include "game/Parts/Chains/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Chains/ArmHand.h"
#include "game/Parts/Chains/ArmHandOfChainTip.h"
#include "game/Parts/Chains/Balloon.h"
#include "game/Parts/Chains/BalloonHand.h"
#include "game/Parts/Chains/BalloonModel.h"
#include "game/Parts/Chains/Barrier.h"
#include "game/Parts/Chains/Chain.h"
#include "game/Parts/Chains/ChainRenderer.h"
#include "game/Parts/Chains/ChainTip.h"
#include "game/Parts/Chains/Cutter.h"
#include "game/Parts/Chains/PulleyWheel.h"

void RegisterChainComponents(Engine::ClassRegistry& registry) {
    registry.Add<ArmHand, ArmHandOfChainTip, Balloon, BalloonHand, BalloonModel, Barrier, Chain, ChainRenderer,
                 ChainTip, Cutter, PulleyWheel>();
}
