/*
 * Adds four level-building component classes, among them the map object and its model, to the
 * class registry in a single call.
 */
#include "framework/LevelDesign/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/LevelDesign/MapModel.h"
#include "framework/LevelDesign/MapObject.h"
#include "framework/LevelDesign/SpriteMapObject.h"
#include "framework/LevelDesign/WorldText.h"

namespace Velmora {

void RegisterLevelDesignComponents(Engine::ClassRegistry& registry) {
    registry.Add<MapModel, MapObject, SpriteMapObject, WorldText>();
}

} // namespace Velmora
