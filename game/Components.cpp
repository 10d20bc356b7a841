/*
 * Passes one class registry through the registration function of each group of components. The
 * groups list their own classes, as the effects and the animals do, so this code needs no
 * knowledge of single components. A new class belongs in its group's list, while a new group needs
 * an include and a call here.
 */
#include "game/Components.h"

#include "game/Common/Components.h"
#include "game/Effect/Components.h"
#include "game/Parts/Animals/Components.h"
#include "game/Parts/Chains/Components.h"
#include "game/Parts/Characters/Components.h"
#include "game/Parts/Connectors/Components.h"
#include "game/Parts/Enemies/Components.h"
#include "game/Parts/Fire/Components.h"
#include "game/Parts/Gears/Components.h"
#include "game/Parts/Launchers/Components.h"
#include "game/Parts/Machines/Components.h"
#include "game/Parts/Rocks/Components.h"
#include "game/Parts/Scenery/Components.h"
#include "game/Parts/Treasure/Components.h"
#include "game/Parts/Water/Components.h"
#include "game/UI/Components.h"
#include "game/UI/Skins/Components.h"

// Call this before loading data that names any of these components, since the names are looked up
// in the registry that is filled here.
void RegisterGameComponents(Engine::ClassRegistry& registry) {
    RegisterCommonComponents(registry);
    RegisterUIComponents(registry);
    RegisterSkinComponents(registry);
    RegisterEffectComponents(registry);
    RegisterConnectorComponents(registry);
    RegisterChainComponents(registry);
    RegisterGearComponents(registry);
    RegisterSceneryComponents(registry);
    RegisterRockComponents(registry);
    RegisterMachineComponents(registry);
    RegisterWaterComponents(registry);
    RegisterAnimalComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterFireComponents(registry);
    RegisterTreasureComponents(registry);
    RegisterLauncherComponents(registry);
}
