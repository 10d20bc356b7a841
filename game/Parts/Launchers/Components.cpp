/*
 * Adds the launcher components to the class registry; StretchPulses is left out, being a plain
 * member of its owners and not a component.
 */
#include "game/Parts/Launchers/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Launchers/ObjectShooter.h"
#include "game/Parts/Launchers/Spring.h"
#include "game/Parts/Launchers/Tube.h"
#include "game/Parts/Launchers/TubeArm.h"

void RegisterLauncherComponents(Engine::ClassRegistry& registry) {
    registry.Add<ObjectShooter, Spring, Tube, TubeArm>();
}
