/*
 * Adds the component classes for plugs, holes and bars to the registry it is given, in a single
 * call, so a new component of this kind belongs in the same list.
 */
#include "game/Parts/Connectors/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Connectors/ConnectBar.h"
#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/Connectors/ConnecterOfBar.h"
#include "game/Parts/Connectors/HoleHalo.h"
#include "game/Parts/Connectors/NeoConnectBar.h"

void RegisterConnectorComponents(Engine::ClassRegistry& registry) {
    registry.Add<ConnectBar, ConnectPoint, Connecter, ConnecterOfBar, DetachableConnectPoint, FixConnecter, HoleHalo,
                 NeoConnectBar>();
}
