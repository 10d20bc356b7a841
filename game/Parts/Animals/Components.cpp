/*
 * Registers the animals, the markers that make them, and their helpers in one list; a new animal
 * component needs an include and an entry here.
 */
#include "game/Parts/Animals/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Parts/Animals/Bear.h"
#include "game/Parts/Animals/BearPoint.h"
#include "game/Parts/Animals/CharaSensor.h"
#include "game/Parts/Animals/MovingShark.h"
#include "game/Parts/Animals/Shark.h"
#include "game/Parts/Animals/SharkPoint.h"

void RegisterAnimalComponents(Engine::ClassRegistry& registry) {
    registry.Add<Bear, BearPoint, CharaSensor, MovingShark, Shark, SharkPoint>();
}
