/*
 * Adds the machine components to the class registry. ObjectMaker is listed in its own right
 * although BallMaker derives from it. PoweredMachine and PoweredRotor are not listed; Conveyor and
 * Fan bring in their fields through Include.
 */
#include "game/Parts/Machines/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Machines/BallMaker.h"
#include "game/Parts/Machines/Conveyor.h"
#include "game/Parts/Machines/Fan.h"
#include "game/Parts/Machines/FireBallMaker.h"
#include "game/Parts/Machines/GearCup.h"
#include "game/Parts/Machines/Indicators.h"
#include "game/Parts/Machines/MiniBombMaker.h"
#include "game/Parts/Machines/Sprinkler.h"
#include "game/Parts/Machines/WindEffect.h"
#include "game/Parts/Machines/Windmill.h"
#include "game/Parts/Machines/WorkingObserver.h"

void RegisterMachineComponents(Engine::ClassRegistry& registry) {
    registry.Add<BallMaker, ColorBall, Conveyor, ConveyorTread, Fan, FireBallMaker, GearCup, MiniBombMaker, ObjectMaker,
                 PowerLamp, Sprinkler, WindEffect, Windmill, WorkingObserver>();
}
