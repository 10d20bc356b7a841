/*
 * Makes the gear, bump, rotator and stopper components known to the class registry in a single
 * call.
 */
#include "game/Parts/Gears/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Gears/Bump.h"
#include "game/Parts/Gears/BumpOwner.h"
#include "game/Parts/Gears/FixGear.h"
#include "game/Parts/Gears/MovableGear.h"
#include "game/Parts/Gears/MovableObstacle.h"
#include "game/Parts/Gears/MovableRotator.h"
#include "game/Parts/Gears/MovingStopper.h"
#include "game/Parts/Gears/MultipleBumpRotator.h"
#include "game/Parts/Gears/OldBump.h"
#include "game/Parts/Gears/Rotator.h"
#include "game/Parts/Gears/Screw.h"
#include "game/Parts/Gears/StickGear.h"

void RegisterGearComponents(Engine::ClassRegistry& registry) {
    // The list goes by class, not by header: MovableGear.h declares both MovableGear and
    // MovableGearWithBump, and each has to be named here.
    registry
        .Add<Bump, BumpOwner, FixGear, MovableGear, MovableGearWithBump, MovableObstacle, MovableRotator, MovingStopper,
             MultipleBumpRotator, NeoMultipleBumpRotator, OldBump, Rotator, Screw, SideBar, StickGear>();
}
